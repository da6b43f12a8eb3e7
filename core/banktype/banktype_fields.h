// The fields of a bank-type record and of the entries of its blocks, in file order: the one
// description of them that the reader, the writer, the bank-type compiler and the dump tool walk.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/banktype/banktype_version.h"
#include "core/banktype/param_lists.h"
#include "core/common/record_fields.h"

using BankTypeMember =
    std::variant<std::monostate, std::uint8_t TSET::*, std::int16_t TSET::*, std::uint16_t TSET::*,
                 std::int32_t TSET::*, std::string TSET::*, std::array<std::uint8_t, 4> TSET::*,
                 std::array<std::uint8_t, 6> TSET::*, std::array<std::int32_t, 4> TSET::*>;
using BankTypeField = RecordField<BankTypeMember, BankTypeFileLayout>;

using ImportFormatMember =
    std::variant<std::monostate, std::uint8_t ImportFormat::*, std::int16_t ImportFormat::*,
                 std::int32_t ImportFormat::*, std::string ImportFormat::*>;
using ImportFormatField = RecordField<ImportFormatMember, BankTypeFileLayout>;

// One entry of the parameter block as the file stores it (TOFFSETLIST.AddParam makes the ParamDef);
// the entry's name is for people only, and no member keeps it.
struct StoredParam {
  std::int16_t Min = 0;  // displayed
  std::int16_t Max = 0;
  std::int16_t Offset = 0;
  std::uint8_t Bits = 0;
};
using StoredParamMember =
    std::variant<std::monostate, std::int16_t StoredParam::*, std::uint8_t StoredParam::*>;
using StoredParamField = RecordField<StoredParamMember, BankTypeFileLayout>;

using VirtualParamMember =
    std::variant<std::monostate, std::int32_t TVIRTUAL::*, std::array<std::int32_t, 3> TVIRTUAL::*,
                 std::array<std::uint8_t, 3> TVIRTUAL::*>;
using VirtualParamField = RecordField<VirtualParamMember, BankTypeFileLayout>;

// The record's fields before its four blocks (parameters, virtual parameters, edition windows,
// import formats); an array member has one row per element, where the file stores it.
std::span<const BankTypeField> BankTypeRecordFields();
// One entry of the parameter block, of the virtual-parameter block (element n of Offset, Bits and
// Shift is bit field n + 1) and of the import-format block.
std::span<const StoredParamField> ParamEntryFields();
std::span<const VirtualParamField> VirtualParamFields();
std::span<const ImportFormatField> ImportFormatRecordFields();
