#include "core/settings/settings_file.h"

#include <limits>
#include <optional>

#include "core/common/confirm.h"
#include "core/settings/bank_cascade.h"
#include "core/settings/settings_record.h"
#include "platform/os/file_read.h"
#include "platform/os/files.h"

namespace {

void CreatePorts(TGLOBAL& global, MidiPorts& ports) {
  global.SetMidiOut(nullptr);
  if (ports.OutputDeviceCount() > 0) global.SetMidiOut(ports.NewOutput());
  global.SetMidiIn(nullptr);
  if (ports.InputDeviceCount() > 0) global.SetMidiIn(ports.NewInput());
}

// Stored byte b names device b - 1; 0, a device beyond the count or a missing port change nothing.
void MoveToStoredDevice(MidiPort* port, std::uint8_t stored, unsigned deviceCount) {
  if (stored == 0 || stored > deviceCount || !port) return;
  port->SetDevice(static_cast<std::uint16_t>(stored - 1));
}

SettingsRecord RecordOf(const TGLOBAL& global, const WindowSettings& windows) {
  SettingsRecord record;
  record.MenuLeft = windows.MenuLeft;
  record.MenuTop = windows.MenuTop;
  record.Language = windows.French ? 'F' : 'E';
  record.SnapshotFile = global.SnapshotFile;
  record.UseSequence = global.UseSequence;
  record.Sequence = global.Sequence;
  record.KeyboardLeft = windows.KeyboardLeft;
  record.KeyboardTop = windows.KeyboardTop;
  record.LastBankType = windows.LastBankType;
  record.ShowTips = global.ShowTips;
  record.HideBankHelp = windows.HideBankHelp;
  record.HideEditionHelp = windows.HideEditionHelp;
  return record;
}

void ApplyRecord(const SettingsRecord& record, TGLOBAL& global, SettingsWindows& windows, MidiPorts& ports) {
  MoveToStoredDevice(global.OutPort(), record.OutDevice, ports.OutputDeviceCount());
  MoveToStoredDevice(global.InPort(), record.InDevice, ports.InputDeviceCount());
  WindowSettings values = windows.Current();
  values.MenuLeft = record.MenuLeft;
  values.MenuTop = record.MenuTop;
  values.French = record.Language == 'F';
  values.KeyboardLeft = record.KeyboardLeft;
  values.KeyboardTop = record.KeyboardTop;
  values.HideBankHelp = record.HideBankHelp;
  values.HideEditionHelp = record.HideEditionHelp;
  windows.Apply(values);
  global.SnapshotFile = record.SnapshotFile;
  global.UseSequence = record.UseSequence;
  global.Sequence = record.Sequence;
  global.ShowTips = record.ShowTips;
  LastBankTypeName = record.LastBankType;
}

// The stored byte is the device number + 1; a number the byte cannot hold is stored as none.
std::uint8_t StoredDevice(std::uint16_t device) {
  return device < std::numeric_limits<std::uint8_t>::max() ? static_cast<std::uint8_t>(device + 1) : 0;
}

}  // namespace

void LoadSettings(const std::string& fileName, TGLOBAL& global, SettingsWindows& windows, MidiPorts& ports) {
  const FileReadResult read = ReadRegularFile(fileName, kMaxSettingsFileBytes);
  if (!read.Bytes && !read.Missing)
    ShowConfirm("Error", "Cannot read the settings file " + fileName + ": " + read.Failure, false, "Ok");
  const std::optional<std::string>& bytes = read.Bytes;
  CreatePorts(global, ports);
  if (bytes) {
    SettingsRecord record = RecordOf(global, windows.Current());
    record.LastBankType = LastBankTypeName;
    ParseSettingsFile(*bytes, record);
    ApplyRecord(record, global, windows, ports);
  }
  if (global.OutPort()) global.OutDeviceIndex = global.OutPort()->Device();
  if (global.InPort()) global.InDeviceIndex = global.InPort()->Device();
}

std::string SettingsFileBytes(const TGLOBAL& global, const SettingsWindows& windows,
                              const std::string& versionText) {
  SettingsRecord record = RecordOf(global, windows.Current());
  record.VersionText = versionText;
  record.OutDevice = StoredDevice(global.OutDeviceIndex);
  record.InDevice = global.InPort() ? StoredDevice(global.InDeviceIndex) : 0;
  return FormatSettingsFile(record);
}

bool SaveSettings(const std::string& fileName, const TGLOBAL& global, const SettingsWindows& windows,
                  const std::string& versionText, std::string* failure) {
  return ReplaceFileContents(fileName, SettingsFileBytes(global, windows, versionText), failure);
}
