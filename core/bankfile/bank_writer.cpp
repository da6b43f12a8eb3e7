#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/bankfile/bank_fields.h"
#include "core/bankfile/bank_record_header.h"
#include "core/bankfile/bank_stream.h"
#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "core/common/confirm.h"
#include "core/common/stream_values.h"
#include "core/params/name_chars.h"
#include "platform/classlib/base/streams.h"

namespace {

constexpr std::size_t kMaxTypeName = kTypeNameField - 1;
constexpr std::size_t kMaxBankName = kBankNameField - 1;
constexpr std::size_t kMaxFileName = kFileNameField - 1;

// The type whose name a filled slot carries.
const TSET& SlotType(const SoundNode& node, const TSET& bankType) {
  return bankType.IsLibrary && node.BankType ? *node.BankType : bankType;
}

// The first type name that does not fit its field, or nullptr. Cutting it could make it name
// another type, so such a bank is not written at all.
const TSET* TypeNameTooLong(const TSET& bankType, const SoundNode* list, std::int64_t slotCount) {
  if (bankType.Name.size() > kMaxTypeName) return &bankType;
  const SoundNode* node = list;
  for (std::int64_t slot = 0; slot < slotCount && node; ++slot, node = node->Next.get())
    if (!node->Empty && SlotType(*node, bankType).Name.size() > kMaxTypeName)
      return &SlotType(*node, bankType);
  return nullptr;
}

BankRecordHeader HeaderFor(const std::string& bankName, const TSET& bankType, const BankWindow* window) {
  BankRecordHeader header;
  if (window) {
    // A path that does not fit is not stored at all: a cut one would name another file.
    if (window->BankFileName.size() <= kMaxFileName) header.FileName = window->BankFileName;
    header.Modified = window->Modified ? 1 : 0;
    header.NamesShown = window->NamesVisible() ? 1 : 0;
    header.Left = window->WindowLeft();
    header.Top = window->WindowTop();
    header.Minimized = window->WindowMinimized() ? 1 : 0;
  }
  header.TypeName = bankType.Name;
  header.BankName = bankName.substr(0, kMaxBankName);
  header.SoundSize = bankType.SoundSize;
  header.SoundsPerBank = bankType.SoundsPerBank;
  return header;
}

void WriteSlot(TStream& stream, const SoundNode* node, const TSET& bankType) {
  if (!node || node->Empty) {
    WriteZeros(stream, kTypeNameField);
    return;
  }
  const TSET& slotType = SlotType(*node, bankType);
  WriteTextField(stream, slotType.Name, kTypeNameField);
  // Exactly the type's size, whatever the node holds.
  std::vector<std::uint8_t> data(static_cast<std::size_t>(std::max<std::int16_t>(slotType.SoundSize, 0)), 0);
  std::copy_n(node->Data.begin(), std::min(node->Data.size(), data.size()), data.begin());
  stream.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
  if (GetNameLength(slotType) == 0) WriteStoredName(stream, node->StoredName.value_or(""));
}

}  // namespace

bool WriteBankStream(TStream* stream, const std::string& bankName, const TSET& bankType,
                     const SoundNode* list, const BankWindow* window) {
  if (!stream) return false;
  const std::int64_t slotCount = std::max<std::int16_t>(bankType.SoundsPerBank, 1);
  if (const TSET* tooLong = TypeNameTooLong(bankType, list, slotCount)) {
    ShowConfirm("Error",
                "Bank Type " + tooLong->Name + " has a name longer than " + std::to_string(kMaxTypeName) +
                    " characters: bank " + bankName + " is not saved ...",
                false, "Ok");
    return false;
  }
  WriteBankRecordHeader(*stream, HeaderFor(bankName, bankType, window));
  const SoundNode* node = list;
  for (std::int64_t slot = 0; slot < slotCount; ++slot) {
    WriteSlot(*stream, node, bankType);
    if (node) node = node->Next.get();
  }
  return true;
}
