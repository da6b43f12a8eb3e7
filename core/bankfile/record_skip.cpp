#include "core/bankfile/record_skip.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/bankfile/bank_fields.h"
#include "core/bankfile/bank_record_header.h"
#include "core/banktype/TSLIST.h"
#include "core/params/name_chars.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/base/text.h"

namespace {

// Bytes that follow a filled slot's type name; nullopt when they cannot be known.
std::optional<std::int64_t> FilledSlotLength(const std::string& typeName, const BankRecordHeader& header,
                                             const TSET* recordType) {
  const TSET* slotType = BankTypes ? FindBankType(typeName, *BankTypes) : nullptr;
  const bool recordsOwnType = slotType ? slotType == recordType : SameText(typeName, header.TypeName);
  if (recordsOwnType) {
    // Data of the size the record was written with; the name rule only a known type can tell.
    if (!recordType || header.SoundSize < 0) return std::nullopt;
    return std::int64_t{header.SoundSize} + (GetNameLength(*recordType) == 0 ? kStoredNameField : 0);
  }
  if (!slotType) return std::nullopt;
  return std::int64_t{std::max<std::int16_t>(slotType->SoundSize, 0)} +
         (GetNameLength(*slotType) == 0 ? kStoredNameField : 0);
}

bool SkipWithin(TStream& stream, std::int64_t count) {
  const std::int64_t position = stream.Position();
  if (count > stream.Size() - position) return false;
  stream.SetPosition(position + count);
  return true;
}

}  // namespace

bool SkipRecordSlots(TStream& stream, const BankRecordHeader& header, const TSET* recordType) {
  try {
    const std::int64_t slotCount = std::max<std::int32_t>(header.SoundsPerBank, 1);
    for (std::int64_t slot = 0; slot < slotCount; ++slot) {
      const std::string typeName = ReadTextField(stream, kTypeNameField);
      if (typeName.empty()) continue;
      const std::optional<std::int64_t> length = FilledSlotLength(typeName, header, recordType);
      if (!length || !SkipWithin(stream, *length)) return false;
    }
    return true;
  } catch (const EReadError&) {
    return false;
  }
}
