#include "core/settings/settings_record.h"

#include "core/settings/settings_bytes.h"

namespace {

constexpr std::size_t kMaxShortString = 255;

std::string_view Storable(std::string_view text) {
  return text.size() > kMaxShortString ? std::string_view() : text;
}

// The fields up to and including the sequence block; false when one of them is cut.
bool ParseCommonFields(SettingsReader& reader, SettingsRecord& record) {
  std::string version;
  if (!reader.ShortString(version)) return false;
  record.VersionText = version;
  if (!reader.Byte(record.OutDevice) || !reader.Byte(record.InDevice)) return false;
  if (!reader.Skip(kReservedSettingsBytes)) return false;
  if (!reader.Int16(record.MenuLeft) || !reader.Int16(record.MenuTop)) return false;
  if (!reader.Byte(record.Language)) return false;
  if (!reader.FixedShortString(record.SnapshotFile, kSnapshotFieldWidth)) return false;
  if (!reader.Byte(record.UseSequence)) return false;
  StoredSequence sequence;
  const std::size_t used = ReadSequenceBlock(reader.Rest(), sequence);
  record.Sequence = sequence;
  return used > 0 && reader.Skip(used);
}

void ParseWindowFields(SettingsReader& reader, SettingsRecord& record) {
  if (!reader.Int16(record.KeyboardLeft) || !reader.Int16(record.KeyboardTop)) return;
  if (!reader.ShortString(record.LastBankType)) return;
  if (!reader.Byte(record.ShowTips)) return;
  if (!reader.Byte(record.HideBankHelp)) return;
  reader.Byte(record.HideEditionHelp);
}

}  // namespace

bool WindowFieldsStored(std::string_view versionText) {
  return versionText == "Patchwright 1.2." || versionText == kProgramVersionText;
}

void ParseSettingsFile(std::string_view bytes, SettingsRecord& record) {
  SettingsReader reader(bytes);
  if (ParseCommonFields(reader, record) && WindowFieldsStored(record.VersionText))
    ParseWindowFields(reader, record);
}

std::string FormatSettingsFile(const SettingsRecord& record) {
  std::string out;
  AppendShortString(out, Storable(record.VersionText));
  AppendByte(out, record.OutDevice);
  AppendByte(out, record.InDevice);
  out.append(kReservedSettingsBytes, '\0');
  AppendInt16(out, record.MenuLeft);
  AppendInt16(out, record.MenuTop);
  AppendByte(out, record.Language);
  AppendFixedShortString(out, Storable(record.SnapshotFile), kSnapshotFieldWidth);
  AppendByte(out, record.UseSequence);
  AppendSequenceBlock(out, record.Sequence);
  AppendInt16(out, record.KeyboardLeft);
  AppendInt16(out, record.KeyboardTop);
  AppendShortString(out, Storable(record.LastBankType));
  AppendByte(out, record.ShowTips);
  AppendByte(out, record.HideBankHelp);
  AppendByte(out, record.HideEditionHelp);
  return out;
}
