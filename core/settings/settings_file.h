// Reading and writing PWINIT.INI for the settings object. The windows whose fields the file
// carries (main window, virtual keyboard, hint window, Global parameters) and the MIDI system
// are reached through the two interfaces below, so the file logic runs without any window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/settings/TGLOBAL.h"

inline constexpr const char* kSettingsFileName = "PWINIT.INI";

// The window fields stored in the settings file.
struct WindowSettings {
  std::int16_t MenuLeft = 0;
  std::int16_t MenuTop = 0;
  bool French = false;  // the Global parameters window's language choice (it sets the help file)
  std::int16_t KeyboardLeft = 0;
  std::int16_t KeyboardTop = 0;
  std::string LastBankType;  // the main window's last bank type, written at exit
  std::uint8_t HideBankHelp = 0;
  std::uint8_t HideEditionHelp = 0;
  bool operator==(const WindowSettings&) const = default;
};

class SettingsWindows {
 public:
  virtual ~SettingsWindows() = default;
  // The values the windows show now (their designed defaults before the file was read).
  virtual WindowSettings Current() const = 0;
  virtual void Apply(const WindowSettings& settings) = 0;
};

// Keeps the values in a plain field: for tests, tools and the time before the windows exist.
class PlainSettingsWindows : public SettingsWindows {
 public:
  WindowSettings Current() const override { return Values; }
  void Apply(const WindowSettings& settings) override { Values = settings; }
  WindowSettings Values;
};

// The MIDI system as the settings reader sees it: how many devices there are, and new ports that
// have tried to open device 0 (a failed open leaves the port closed, without a message).
class MidiPorts {
 public:
  virtual ~MidiPorts() = default;
  virtual unsigned OutputDeviceCount() = 0;
  virtual unsigned InputDeviceCount() = 0;
  virtual std::unique_ptr<MidiPort> NewOutput() = 0;
  virtual std::unique_ptr<MidiPort> NewInput() = 0;
};

// Larger than any settings file.
inline constexpr std::int64_t kMaxSettingsFileBytes = 64 * 1024;

// Creates the ports where devices exist, then, when the file can be read, takes its fields in
// file order (see settings_record.h); a stored device is used only when it exists and its port
// does. Afterwards the global device numbers are those of the ports. A file that is there but
// cannot be read (a folder, a device, a FIFO, too large) is named in an error message and the
// defaults are kept.
void LoadSettings(const std::string& fileName, TGLOBAL& global, SettingsWindows& windows, MidiPorts& ports);
// The record that SaveSettings writes, with VersionText as the version text.
std::string SettingsFileBytes(const TGLOBAL& global, const SettingsWindows& windows,
                              const std::string& versionText);
// Writes every field as one new file that replaces FileName in one step. False, with the old
// file kept, when the file cannot be written; Failure then says why.
bool SaveSettings(const std::string& fileName, const TGLOBAL& global, const SettingsWindows& windows,
                  const std::string& versionText, std::string* failure = nullptr);
