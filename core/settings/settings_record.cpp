#include "core/settings/settings_record.h"

#include <type_traits>

#include "core/settings/settings_bytes.h"

namespace {

using R = SettingsRecord;
using L = SettingsFileLayout;
using enum StoredAs;

constexpr SettingsField kSettingsFields[] = {
    {"version", Text, 255, &R::VersionText},
    {"output device + 1", Unsigned, 1, &R::OutDevice},
    {"input device + 1", Unsigned, 1, &R::InDevice},
    {"(reserved)", Reserved, kReservedSettingsBytes, {}},
    {"main window Left", Signed, 2, &R::MenuLeft},
    {"main window Top", Signed, 2, &R::MenuTop},
    {"help language", Char, 1, &R::Language},
    {"SnapshotFile", FixedText, kSnapshotFieldWidth - 1, &R::SnapshotFile},
    {"UseSequence", Unsigned, 1, &R::UseSequence},
    {"audition sequence", Block, 0, &R::Sequence},
    {"virtual keyboard Left", Signed, 2, &R::KeyboardLeft, 0, &L::WindowFields},
    {"virtual keyboard Top", Signed, 2, &R::KeyboardTop, 0, &L::WindowFields},
    {"last bank type", Text, 255, &R::LastBankType, 0, &L::WindowFields},
    {"ShowTips", Unsigned, 1, &R::ShowTips, 0, &L::WindowFields},
    {"HideBankHelp", Unsigned, 1, &R::HideBankHelp, 0, &L::WindowFields},
    {"HideEditionHelp", Unsigned, 1, &R::HideEditionHelp, 0, &L::WindowFields},
};

// False when the field is cut; the member then keeps its value.
bool ParseField(SettingsReader& reader, const SettingsField& field, SettingsRecord& record) {
  bool whole = false;
  VisitStoredValue(record, field, [&](auto& value) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, StoredSequence>) {
      // The events read completely are kept even when the block is cut.
      StoredSequence sequence;
      const std::size_t used = ReadSequenceBlock(reader.Rest(), sequence);
      value = sequence;
      whole = used > 0 && reader.Skip(used);
    } else {
      whole = ReadSettingsValue(reader, field.Type, field.Width, value);
    }
  });
  return whole;
}

void FormatField(std::string& out, const SettingsField& field, const SettingsRecord& record) {
  VisitStoredValue(record, field, [&](const auto& value) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, StoredSequence>)
      AppendSequenceBlock(out, value);
    else
      AppendSettingsValue(out, field.Type, field.Width, value);
  });
}

}  // namespace

bool WindowFieldsStored(std::string_view versionText) {
  return versionText == "Patchwright 1.2." || versionText == kProgramVersionText;
}

SettingsFileLayout SettingsLayoutOf(std::string_view versionText) {
  return {WindowFieldsStored(versionText)};
}

std::span<const SettingsField> SettingsRecordFields() {
  return kSettingsFields;
}

void ParseSettingsFile(std::string_view bytes, SettingsRecord& record) {
  SettingsReader reader(bytes);
  for (const SettingsField& field : kSettingsFields) {
    // The version text, read first, says whether the file holds the later rows.
    if (!IsStored(field, SettingsLayoutOf(record.VersionText))) return;
    if (!ParseField(reader, field, record)) return;
  }
}

std::string FormatSettingsFile(const SettingsRecord& record) {
  std::string out;
  for (const SettingsField& field : kSettingsFields) FormatField(out, field, record);
  return out;
}
