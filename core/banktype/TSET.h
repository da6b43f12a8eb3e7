// A bank type: one instrument described completely in data. Filled once from a bank-type file and
// only read afterwards. Texts are Windows-1252 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TWINDOWS.h"
#include "core/banktype/param_lists.h"
#include "core/common/bits.h"
#include "platform/classlib/base/objects.h"

class TSLIST;
class TIcon;

class TSET : public TObject {
 public:
  explicit TSET(TSLIST* ownerList) : OwnerList(ownerList) {}
  ~TSET() override = default;
  TSET(const TSET&) = delete;
  TSET& operator=(const TSET&) = delete;

  std::string ClassName() const override { return "TSET"; }

  // Reads one bank-type record with its four blocks and loads its icon. Raises EReadError when the
  // file is damaged (short read, bad count, a layout that does not parse), and EBankTypeRefused
  // once the whole record is read when a parameter's bit count is outside 1..8. Validation and
  // joining the list are the file reader's.
  void LoadFromStream(TStream& stream, const std::string& versionText);

  // Message-option bits of exported files.
  bool MidiFileWithPreamble() const { return Option(0); }
  bool MidiFileWithBeforeSound() const { return Option(1); }
  bool MidiFileWithAfterSound() const { return Option(2); }
  bool MidiFileWithTrailer() const { return Option(3); }
  bool SysExFileWithPreamble() const { return Option(4); }
  bool SysExFileWithBeforeSound() const { return Option(5); }
  bool SysExFileWithAfterSound() const { return Option(6); }
  bool SysExFileWithTrailer() const { return Option(7); }

  std::string Name;
  TSLIST* OwnerList = nullptr;
  std::int16_t SoundSize = 0;
  std::uint8_t DataFormat = 0;
  std::uint8_t DumpMode = 0;
  std::uint8_t MessageOptions = 0;
  std::string ReservedText1;
  std::int16_t SoundsPerBank = 0;
  std::uint16_t NameOffset = 0;
  std::uint8_t NameEncoding = 0;
  std::uint8_t NameLength = 0;
  std::uint8_t AddressReversed = 0;
  std::int32_t PanelFontColor = 0;
  std::string PanelFontName;  // at most 31 characters
  std::uint8_t PanelFontStyle = 0;
  std::int16_t PanelFontHeight = 0;
  std::int32_t PanelColor = 0;
  std::uint8_t PanelRows = 0;
  std::uint8_t PanelColumns = 0;
  std::uint8_t PanelNumbering = 0;
  std::string FileExtension;  // at most 3 characters
  std::string BankRequestTemplate;
  std::string PreambleTemplate;
  std::string BeforeSoundTemplate;
  std::string AfterSoundTemplate;
  std::string BankTrailerTemplate;
  std::string SoundTemplate;
  std::string ReplyTemplate;
  std::uint8_t MidiChannel = 0;
  std::int16_t OutputDevice = -1;  // negative: the global output device
  std::int16_t InputDevice = -1;   // negative: the global input device
  std::uint8_t AddressWidth = 0;
  std::array<std::uint8_t, 4> GroupCount{};
  std::int32_t StartAddress = 0;
  std::int32_t AddressStep = 0;
  std::array<std::int32_t, 4> GroupSize{};
  std::array<std::int32_t, 4> GroupStep{};
  std::uint8_t IsLibrary = 0;
  std::shared_ptr<TIcon> IconImage;  // nullptr: no icon (none named, or it could not be loaded)
  std::string IconText;              // "*** Icon" and a number, or an icon file path as stored
  std::uint8_t AutoSendSound = 0;
  std::string SingleSoundTemplate;
  std::string BeforeSingleTemplate;
  std::string AfterSingleTemplate;
  std::int32_t SingleStartAddress = 0;
  std::uint8_t ChecksumType = 0;
  std::uint8_t NameRawChars = 0;
  std::array<std::uint8_t, 6> CharCodes{};  // codes of ' ', 'A', 'a', '0', '1', '-'
  std::int16_t ChecksumStartBank = 0;
  std::int16_t ChecksumStartSingle = 0;
  std::uint8_t ChecksumHasAddress = 0;
  std::int16_t MessageDelay = 0;
  std::string ReservedText2;
  std::string ReceiveComment;
  std::string ReservedText3;
  std::string DefaultFolder;  // as stored, possibly a Windows path
  std::uint8_t FirstNumberSingle = 0;
  std::uint8_t FirstNumber = 0;
  std::uint8_t PerSoundChecksum = 0;
  std::uint8_t NameCase = 0;
  std::uint8_t NumberReversed = 0;
  std::uint8_t ChecksumHasNumber = 0;
  std::uint8_t NumberWidth = 0;
  TFORMATLIST ImportFormats;
  TWINDOWS EditionWindows;
  TOFFSETLIST ParamDefs;
  TVIRTUALLIST VirtualParams;
  // Derived from the fields above on first use and kept for the type's lifetime: the expected dump
  // messages that import matches against (ImportMaskOf).
  mutable std::shared_ptr<const TObject> ImportMask;

 private:
  bool Option(std::uint8_t bit) const { return GetBit(MessageOptions, bit); }
};

// The output device every send of a bank type uses: the type's own when it names one, else the
// global one.
inline std::int16_t SendDevice(const TSET& bankType, std::uint16_t globalDevice) {
  return bankType.OutputDevice >= 0 ? bankType.OutputDevice : static_cast<std::int16_t>(globalDevice);
}
