// Which optional fields a bank-type file holds, chosen by the exact version text at its start.
#pragma once

#include <string_view>

inline constexpr std::string_view kBankTypeVersion10 = "Patchwright 1.0";
inline constexpr std::string_view kBankTypeVersion11 = "Patchwright v1.1";
inline constexpr std::string_view kBankTypeVersion12 = "Patchwright 1.2";
inline constexpr std::string_view kBankTypeVersion12Dot = "Patchwright 1.2.";
inline constexpr std::string_view kBankTypeVersion130 = "Patchwright 1.3.0";
inline constexpr std::string_view kCurrentBankTypeVersion = kBankTypeVersion130;

struct BankTypeFileLayout {
  bool DeviceFields = false;      // OutputDevice, NameCase, NumberReversed, NumberWidth, InputDevice
  bool KeepDeviceFields = false;  // false: only OutputDevice of them is kept
  bool ReservedTail = false;      // 10 reserved bytes after the device fields
  bool VirtualField3 = false;     // virtual parameters store their third bit field
  bool ImportFormatTail = false;  // import formats store Raw, CollapseF0 and Reserved
};

// Any text is accepted; an unknown one has the layout of the last row.
constexpr BankTypeFileLayout LayoutOfVersion(std::string_view versionText) {
  if (versionText == kBankTypeVersion10) return {false, false, false, false, false};
  if (versionText == kBankTypeVersion11 || versionText == kBankTypeVersion12)
    return {false, false, false, true, true};
  if (versionText == kBankTypeVersion12Dot) return {true, false, false, true, true};
  if (versionText == kBankTypeVersion130) return {true, true, true, true, true};
  return {false, false, false, true, false};
}
