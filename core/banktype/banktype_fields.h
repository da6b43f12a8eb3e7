// The fields of a bank-type record and of an import format, in file order: the one description of
// the two records that the reader, the writer, the bank-type compiler and the dump tool walk.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/banktype/banktype_version.h"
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

// The record's fields before its four blocks (parameters, virtual parameters, edition windows,
// import formats); an array member has one row per element, where the file stores it.
std::span<const BankTypeField> BankTypeRecordFields();
// One entry of the import-format block.
std::span<const ImportFormatField> ImportFormatRecordFields();
