#include "core/bankfile/snapshot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/bankfile/bank_files.h"
#include "core/bankfile/bank_stream.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/files.h"

namespace {

std::vector<BankWindow*> WindowsWithBanks() {
  std::vector<BankWindow*> windows;
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    BankWindow* window = BankWindowTable[slot];
    if (window && window->BankType && window->SoundList) windows.push_back(window);
  }
  return windows;
}

// The records of the windows; gives the number written.
std::uint8_t WriteRecords(TStream& stream, const std::vector<BankWindow*>& windows,
                          const std::string& fileName) {
  std::uint8_t written = 0;
  if (windows.empty()) return written;
  const ScopedProgress progress("Saving snapshot in " + fileName, 0,
                                static_cast<std::int32_t>(windows.size()), 0, 0);
  for (const BankWindow* window : windows) {
    const std::uint8_t before = written;
    if (WriteBankStream(&stream, window->BankName(), *window->BankType, window->SoundList.get(), window))
      ++written;
    FMessage().StepProgress(before);
  }
  return written;
}

void InstallBank(BankWindow& window, BankReadResult& result) {
  window.ReplaceSoundList(std::move(result.List));
  window.SetBankName(result.BankName);
  window.Reset();
}

std::string StoppedMessage(const std::string& fileName, int record) {
  return "Snapshot " + fileName + ": the banks after bank " + std::to_string(record) + " cannot be read ...";
}

// Reads one record into a new window; the message to stop with, if loading cannot go on.
std::optional<std::string> RestoreRecord(TStream& stream, BankWindow* window, const std::string& fileName,
                                         int record) {
  BankReadResult result;
  try {
    result = ReadBankRecord(stream, {.SetType = true, .ApplyWindow = true, .KeepModified = true}, window);
  } catch (const EBankRecordError& error) {
    CloseBankWindow(window);
    return DamagedFileMessage(fileName, "bank " + std::to_string(record) + ": " + error.what());
  }
  if (result.List) {
    InstallBank(*window, result);
    return std::nullopt;
  }
  CloseBankWindow(window);
  if (result.AtRecordEnd) return std::nullopt;
  return StoppedMessage(fileName, record);
}

std::optional<std::string> RestoreRecords(TStream& stream, int count, const std::string& fileName) {
  const ScopedProgress progress("Loading snapshot from " + fileName, 0, count, 0, 0);
  for (int record = 1; record <= count; ++record) {
    const std::uint8_t slot = TakeFreeBankSlot();
    // With every window in use the record is not read, and none after it can be.
    if (slot != 0) {
      if (std::optional<std::string> stop = RestoreRecord(stream, BankWindowTable[slot], fileName, record))
        return stop;
    }
    FMessage().StepProgress(record - 1);
  }
  return std::nullopt;
}

}  // namespace

void SaveSnapshot(const std::string& fileName) {
  // The count goes first but is known only after the records: it is written over its place then,
  // so the megabytes of records are never copied into a second stream.
  TMemoryStream file;
  WriteU8(file, 0);
  const std::uint8_t count = WriteRecords(file, WindowsWithBanks(), fileName);
  file.SetPosition(0);
  WriteU8(file, count);
  SaveFileAtomically(fileName, file);
}

void LoadSnapshotStream(TStream& stream, const std::string& fileName) {
  std::uint8_t count = 0;
  try {
    count = ReadU8(stream);
  } catch (const EReadError&) {
    ShowConfirm("Error", DamagedFileMessage(fileName, "the file is empty"), false, "Ok");
    return;
  }
  if (count == 0) return;
  if (std::optional<std::string> stop = RestoreRecords(stream, count, fileName))
    ShowConfirm("Error", *stop, false, "Ok");
}

void LoadSnapshot(const std::string& fileName) {
  if (!FileExists(fileName)) return;
  std::unique_ptr<TFileStream> stream;
  try {
    stream = std::make_unique<TFileStream>(fileName, fmOpenRead);
  } catch (const EFOpenError& error) {
    ShowConfirm("Error", error.what(), false, "Ok");
    return;
  }
  LoadSnapshotStream(*stream, fileName);
}
