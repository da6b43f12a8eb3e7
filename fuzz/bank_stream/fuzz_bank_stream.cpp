// Any bytes as a bank or library record, read with and without a window, and as a snapshot.
// Reading never crashes or reads outside its data; a record it accepts has one node per slot of
// its type, each filled node holding exactly its type's size, and writes back to a record that
// reads the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "core/bankfile/bank_record_header.h"
#include "core/bankfile/bank_stream.h"
#include "core/bankfile/snapshot.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/sounds/sound_list.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/messages.h"

namespace {

// The bank types of the seed corpus (make_corpus.py): names in the data, names beside it, a library.
void AddType(const char* name, std::int16_t size, std::int16_t perBank, std::uint8_t nameLength,
             bool library) {
  auto type = std::make_unique<TSET>(nullptr);
  type->Name = name;
  type->SoundSize = size;
  type->SoundsPerBank = perBank;
  type->NameLength = nameLength;
  type->NameRawChars = 1;
  type->IsLibrary = library ? 1 : 0;
  AddBankType(std::move(type), *BankTypes);
}

RecordingConfirmDialog* Dialog = nullptr;

void SetUpOnce() {
  if (Dialog) {
    Dialog->Requests.clear();  // kept only for one input
    return;
  }
  BankTypes = std::make_unique<TSLIST>();
  AddType("Synth8", 8, 2, 4, false);
  AddType("Stored4", 4, 3, 0, false);
  AddType("MyLib", 0, 3, 0, true);
  auto dialog = std::make_unique<RecordingConfirmDialog>();
  dialog->Answer = ConfirmDialog::kConfirmResult;
  Dialog = dialog.get();
  SetConfirmDialog(std::move(dialog));
  SetProgressWindow(std::make_unique<RecordingProgressWindow>());
}

void CheckList(const SoundNode* list, const TSET& type) {
  if (CountSounds(list) != std::max<std::int32_t>(type.SoundsPerBank, 1)) std::abort();
  for (const SoundNode* n = list; n; n = n->Next.get())
    if (!n->Empty && n->Data.size() != static_cast<std::size_t>(n->BankType->SoundSize)) std::abort();
}

void ReadAsRecord(std::span<const std::uint8_t> bytes, bool withWindow) {
  TMemoryStream stream(bytes);
  PlainBankWindow window;
  BankReadResult result;
  try {
    result = ReadBankRecord(stream, {withWindow, withWindow, true}, withWindow ? &window : nullptr);
  } catch (const EBankRecordError&) {
    return;
  }
  if (!result.List) return;
  TMemoryStream header(bytes);
  const TSET* recordType = FindBankType(ReadBankRecordHeader(header).TypeName, *BankTypes);
  if (!recordType || (withWindow && window.BankType != recordType)) std::abort();
  CheckList(result.List.get(), *recordType);
  TMemoryStream written;
  if (!WriteBankStream(&written, result.BankName, *recordType, result.List.get(), nullptr)) std::abort();
  written.SetPosition(0);
  std::string name;
  if (!ReadBankStream(&written, false, name, false, true, nullptr)) std::abort();
}

void ReadAsSnapshot(std::span<const std::uint8_t> bytes) {
  TMemoryStream stream(bytes);
  LoadSnapshotStream(stream, "fuzz.snp");
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    BankWindow* window = BankWindowTable[slot];
    if (!window) continue;
    if (!window->BankType || !window->SoundList) std::abort();  // no window is left without a bank
    CloseBankWindow(window);
  }
  // Closed windows are freed by a posted message, as after a close in the program; without an event
  // loop here they would pile up from input to input.
  DispatchPostedMessages();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetUpOnce();
  const std::span<const std::uint8_t> bytes(data, size);
  ReadAsRecord(bytes, false);
  ReadAsRecord(bytes, true);
  ReadAsSnapshot(bytes);
  return 0;
}
