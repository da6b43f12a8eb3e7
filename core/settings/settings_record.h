// PWINIT.INI, the binary settings file, as one record: what every field holds, how the bytes are
// laid out and which version texts carry the window fields at its end. No file access here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/record_fields.h"
#include "core/settings/stored_sequence.h"

// The version text this program writes, which is also its application title.
inline constexpr std::string_view kProgramVersionText = "Patchwright 1.3.0";
// Width of the snapshot file name field: its length byte and 255 character positions.
inline constexpr std::size_t kSnapshotFieldWidth = 256;
inline constexpr std::size_t kReservedSettingsBytes = 11;

struct SettingsRecord {
  std::string VersionText;
  std::uint8_t OutDevice = 0;  // stored device number + 1; 0 = none stored
  std::uint8_t InDevice = 0;
  std::int16_t MenuLeft = 0;
  std::int16_t MenuTop = 0;
  std::uint8_t Language = 'E';  // 'F' = French, anything else English
  std::string SnapshotFile;
  std::uint8_t UseSequence = 0;
  StoredSequence Sequence;
  // Read only from files of the versions that WindowFieldsStored accepts.
  std::int16_t KeyboardLeft = 0;
  std::int16_t KeyboardTop = 0;
  std::string LastBankType;
  std::uint8_t ShowTips = 1;
  std::uint8_t HideBankHelp = 0;
  std::uint8_t HideEditionHelp = 0;

  bool operator==(const SettingsRecord&) const = default;
};

// True for the version texts whose files hold the fields after the sequence block.
bool WindowFieldsStored(std::string_view versionText);

struct SettingsFileLayout {
  bool WindowFields = false;  // the fields after the sequence block
};
SettingsFileLayout SettingsLayoutOf(std::string_view versionText);

using SettingsMember =
    std::variant<std::monostate, std::uint8_t SettingsRecord::*, std::int16_t SettingsRecord::*,
                 std::string SettingsRecord::*, StoredSequence SettingsRecord::*>;
using SettingsField = RecordField<SettingsMember, SettingsFileLayout>;

// Every field in file order, named as the dump prints them. The version text comes first: it says
// whether the reader takes the rows that only some versions store. The writer writes every row.
std::span<const SettingsField> SettingsRecordFields();

// Overwrites each field of Record that Bytes hold wholly, in file order; reading stops at the
// first field that is cut, and the fields from there on keep the values Record came with.
void ParseSettingsFile(std::string_view bytes, SettingsRecord& record);
// Every field in file order. A text that a field cannot hold (above 255 characters) is stored
// empty rather than cut, so that a cut path never names some other file.
std::string FormatSettingsFile(const SettingsRecord& record);
