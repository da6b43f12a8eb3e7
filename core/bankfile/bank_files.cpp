#include "core/bankfile/bank_files.h"

#include "core/banks/bank_window.h"
#include "core/common/confirm.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/files.h"

namespace {

// Empty: the real writer.
FileContentsWriter& WriterSlot() {
  static FileContentsWriter writer;
  return writer;
}

}  // namespace

FileContentsWriter SetFileContentsWriter(FileContentsWriter writer) {
  std::swap(WriterSlot(), writer);
  return writer;
}

void SaveFileAtomically(const std::string& fileName, const TMemoryStream& bytes) {
  const std::string contents(reinterpret_cast<const char*>(bytes.Bytes().data()), bytes.Bytes().size());
  std::string why = "it was not written";
  const bool saved =
      WriterSlot() ? WriterSlot()(fileName, contents) : ReplaceFileContents(fileName, contents, &why);
  if (!saved)
    throw EFCreateError("Cannot create file " + fileName + ": " + why + "; it keeps its previous contents");
}

bool SaveBankFile(const std::string& fileName, const std::string& bankName, const TSET& bankType,
                  const SoundNode* list, const BankWindow* window) {
  TMemoryStream bytes;
  if (!WriteBankStream(&bytes, bankName, bankType, list, window)) return false;
  SaveFileAtomically(fileName, bytes);
  return true;
}

std::string DamagedFileMessage(const std::string& fileName, const std::string& detail) {
  return "File " + fileName + " is damaged: " + detail;
}

BankReadResult ReadBankFile(const std::string& fileName, const BankReadFlags& flags, BankWindow* window) {
  BankReadResult result;
  {
    TFileStream stream(fileName, fmOpenRead);
    try {
      result = ReadBankRecord(stream, flags, window);
    } catch (const EBankRecordError& error) {
      ShowConfirm("Error", DamagedFileMessage(fileName, error.what()), false, "Ok");
      result = BankReadResult{};
    }
  }
  if (window) window->SetFileName(result.List ? fileName : std::string());
  return result;
}
