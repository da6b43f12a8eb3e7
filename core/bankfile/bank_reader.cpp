#include <algorithm>
#include <cstdint>

#include "core/bankfile/bank_fields.h"
#include "core/bankfile/bank_record_header.h"
#include "core/bankfile/bank_stream.h"
#include "core/bankfile/record_skip.h"
#include "core/banks/bank_window.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/linked_list.h"
#include "core/common/stream_values.h"
#include "core/params/name_chars.h"
#include "platform/classlib/base/streams.h"

namespace {

TSET* FindType(const std::string& name) {
  return BankTypes ? FindBankType(name, *BankTypes) : nullptr;
}

void ShowError(const std::string& message) {
  ShowConfirm("Error", message, false, "Ok");
}

// The header's refusals, in the order the record is read; empty when the header fits the type.
std::string SizeMismatch(const BankRecordHeader& header, const TSET& bankType) {
  if (header.SoundSize != bankType.SoundSize)
    return "Nb parameters of " + header.TypeName + " has changed ...";
  if (header.SoundsPerBank != bankType.SoundsPerBank)
    return "Nb sounds of " + header.TypeName + " has changed ...";
  return {};
}

void ApplyHeaderStart(const BankRecordHeader& header, const BankReadFlags& flags, BankWindow* window) {
  if (flags.ApplyWindow) {
    window->SetFileName(header.FileName);
    window->Modified = header.Modified ? 1 : 0;
  }
  if (window && !flags.KeepModified) window->Modified = 0;
  if (flags.ApplyWindow) window->SetNamesVisible(header.NamesShown != 0);
  if (window) window->SynthNameDropDown();
}

void ApplyPosition(const BankRecordHeader& header, const BankReadFlags& flags, BankWindow* window) {
  if (!flags.ApplyWindow) return;
  window->MoveWindow(header.Left, header.Top);
  if (header.Minimized) window->SetWindowMinimized(true);
}

std::string SlotPlace(std::int64_t slot, std::int64_t offset) {
  return "slot " + std::to_string(slot) + " at byte " + std::to_string(offset);
}

struct SlotRefused {
  std::string TypeName;
};

// Reads one slot entry into a new node. An unknown type name throws SlotRefused; a filled slot of
// another type in a bank that is no library is a contradiction.
std::unique_ptr<SoundNode> ReadSlot(TStream& stream, const TSET& bankType, std::int64_t slot) {
  const std::int64_t offset = stream.Position();
  const std::string typeName = ReadTextField(stream, kTypeNameField);
  auto node = std::make_unique<SoundNode>();
  node->BankType = &bankType;
  if (typeName.empty()) return node;
  const TSET* slotType = FindType(typeName);
  if (!slotType) throw SlotRefused{typeName};
  if (!bankType.IsLibrary && slotType != &bankType)
    throw EBankRecordError(SlotPlace(slot, offset) + " holds a sound of bank type " + typeName +
                           " in a bank of type " + bankType.Name);
  node->BankType = slotType;
  node->Empty = 0;
  node->Data.resize(static_cast<std::size_t>(std::max<std::int16_t>(slotType->SoundSize, 0)));
  ReadExact(stream, node->Data.data(), static_cast<std::int64_t>(node->Data.size()));
  if (GetNameLength(*slotType) == 0) node->StoredName = ReadStoredName(stream);
  return node;
}

std::unique_ptr<SoundNode> ReadSlots(TStream& stream, const TSET& bankType) {
  const std::int64_t slotCount = std::max<std::int16_t>(bankType.SoundsPerBank, 1);
  ListBuilder<SoundNode> list;
  for (std::int64_t slot = 0; slot < slotCount; ++slot) {
    const std::int64_t offset = stream.Position();
    std::unique_ptr<SoundNode> node;
    try {
      node = ReadSlot(stream, bankType, slot);
    } catch (const EBankRecordError&) {
      throw;
    } catch (const EReadError&) {
      throw EBankRecordError("the bank record ends inside " + SlotPlace(slot, offset));
    }
    list.Append(std::move(node));
  }
  return list.Take();
}

BankRecordHeader ReadHeader(TStream& stream) {
  const std::int64_t start = stream.Position();
  try {
    return ReadBankRecordHeader(stream);
  } catch (const EReadError&) {
    throw EBankRecordError("the bank record starting at byte " + std::to_string(start) +
                           " ends inside its first " + std::to_string(kRecordHeaderSize) + " bytes");
  }
}

}  // namespace

BankReadResult ReadBankRecord(TStream& stream, const BankReadFlags& requested, BankWindow* window) {
  // Without a window there is nothing to apply to, whatever was asked.
  const BankReadFlags flags{requested.SetType && window, requested.ApplyWindow && window,
                            requested.KeepModified};
  BankReadResult result;
  const BankRecordHeader header = ReadHeader(stream);
  ApplyHeaderStart(header, flags, window);
  TSET* bankType = FindType(header.TypeName);
  if (!bankType) {
    ShowError("Bank Type " + header.TypeName + " does not exist ...");
    result.AtRecordEnd = SkipRecordSlots(stream, header, nullptr);
    return result;
  }
  result.BankName = header.BankName;
  result.BankType = bankType;
  ApplyPosition(header, flags, window);
  if (const std::string mismatch = SizeMismatch(header, *bankType); !mismatch.empty()) {
    ShowError(mismatch);
    result.AtRecordEnd = SkipRecordSlots(stream, header, bankType);
    return result;
  }
  if (flags.SetType) window->SetBankType(bankType);
  std::unique_ptr<SoundNode> list;
  try {
    list = ReadSlots(stream, *bankType);
  } catch (const SlotRefused& refused) {
    ShowError("Bank Type " + refused.TypeName + " does not exist ...");
    return result;
  }
  result.AtRecordEnd = true;
  // The user kept another bank in the window: the record is not installed.
  if (flags.SetType && window->BankType != bankType) return result;
  if (flags.ApplyWindow) window->ShowWindow();
  // Setting the type cleared Modified; a restored bank keeps the state it was saved with.
  if (flags.ApplyWindow && flags.KeepModified) window->Modified = header.Modified ? 1 : 0;
  result.List = std::move(list);
  return result;
}

std::unique_ptr<SoundNode> ReadBankStream(TStream* stream, bool setType, std::string& bankName,
                                          bool applyWindow, bool keepModified, BankWindow* window) {
  if (!stream) return nullptr;
  BankReadResult result = ReadBankRecord(*stream, {setType, applyWindow, keepModified}, window);
  bankName = result.BankName;
  return std::move(result.List);
}
