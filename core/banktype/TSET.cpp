// Reading one bank-type record.
#include "core/banktype/TSET.h"

#include <algorithm>
#include <optional>

#include "core/banktype/banktype_errors.h"
#include "core/banktype/banktype_icon.h"
#include "core/banktype/banktype_version.h"
#include "core/common/short_strings.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

namespace {

// The part of the record before the optional fields, in file order.
void ReadFixedFields(TStream& s, TSET& t) {
  ReadShortString(s, t.Name);
  ReadShortString(s, t.ReservedText1);
  t.SoundsPerBank = static_cast<std::int16_t>(ReadU16(s));
  t.SoundSize = static_cast<std::int16_t>(ReadU32(s) & 0xFFFF);
  t.NameOffset = ReadU16(s);
  t.NameLength = ReadU8(s);
  t.NameEncoding = ReadU8(s);
  t.PanelFontColor = ReadI32(s);
  // A fixed 32-byte field: length byte, then room for 31 characters.
  std::uint8_t fontField[32];
  ReadExact(s, fontField, sizeof fontField);
  t.PanelFontName.assign(reinterpret_cast<const char*>(fontField + 1), std::min<int>(fontField[0], 31));
  t.PanelFontStyle = ReadU8(s);
  t.PanelFontHeight = ReadI16(s);
  ReadU8(s);  // reserved
  t.ChecksumHasNumber = ReadU8(s);
  t.PanelColor = ReadI32(s);
  t.PanelRows = ReadU8(s);
  t.PanelColumns = ReadU8(s);
  t.DataFormat = ReadU8(s);
  t.PanelNumbering = ReadU8(s);
  t.AddressReversed = ReadU8(s);
  t.FirstNumberSingle = ReadU8(s);
  ReadShortString(s, t.FileExtension, 3);
  ReadShortString(s, t.BankRequestTemplate);
  ReadShortString(s, t.PreambleTemplate);
  ReadShortString(s, t.SoundTemplate);
  ReadShortString(s, t.BankTrailerTemplate);
  ReadShortString(s, t.ReplyTemplate);
  t.MidiChannel = ReadU8(s);
  t.AddressWidth = ReadU8(s);
  for (auto& count : t.GroupCount) count = ReadU8(s);
  t.StartAddress = ReadI32(s);
  t.AddressStep = ReadI32(s);
  for (size_t g = 0; g < 4; ++g) {
    t.GroupSize[g] = ReadI32(s);
    t.GroupStep[g] = ReadI32(s);
  }
  t.DumpMode = ReadU8(s);
  t.IsLibrary = ReadU8(s);
  ReadShortString(s, t.IconText);
  t.AutoSendSound = ReadU8(s);
  ReadShortString(s, t.SingleSoundTemplate);
  ReadShortString(s, t.BeforeSingleTemplate);
  ReadShortString(s, t.AfterSingleTemplate);
  t.SingleStartAddress = ReadI32(s);
  t.ChecksumType = ReadU8(s);
  t.NameRawChars = ReadU8(s);
  for (auto& code : t.CharCodes) code = ReadU8(s);
  t.ChecksumStartBank = ReadI16(s);
  t.ChecksumStartSingle = ReadI16(s);
  t.ChecksumHasAddress = ReadU8(s);
  t.MessageDelay = ReadI16(s);
  t.PerSoundChecksum = ReadU8(s);
  t.MessageOptions = ReadU8(s);
  ReadShortString(s, t.DefaultFolder);
  ReadShortString(s, t.ReservedText2);
  ReadShortString(s, t.ReceiveComment);
  ReadShortString(s, t.ReservedText3);
  t.FirstNumber = ReadU8(s);
  ReadShortString(s, t.BeforeSoundTemplate);
  ReadShortString(s, t.AfterSoundTemplate);
}

void ReadDeviceFields(TStream& s, TSET& t, const BankTypeFileLayout& layout) {
  t.OutputDevice = -1;
  t.NameCase = 0;
  t.NumberReversed = 0;
  t.NumberWidth = 1;
  t.InputDevice = 0;  // the first input device, for files that do not store it
  if (!layout.DeviceFields) return;
  const std::int16_t outputDevice = ReadI16(s);
  const std::uint8_t nameCase = ReadU8(s);
  const std::uint8_t numberReversed = ReadU8(s);
  const std::uint8_t numberWidth = ReadU8(s);
  const std::int16_t inputDevice = ReadI16(s);
  t.OutputDevice = outputDevice;
  if (layout.KeepDeviceFields) {
    t.NameCase = nameCase;
    t.NumberReversed = numberReversed;
    t.NumberWidth = numberWidth;
    t.InputDevice = inputDevice;
  }
  if (layout.ReservedTail) SkipBytes(s, 10);
}

}  // namespace

void TSET::LoadFromStream(TStream& stream, const std::string& versionText) {
  const BankTypeFileLayout layout = LayoutOfVersion(versionText);
  ReadFixedFields(stream, *this);
  ReadDeviceFields(stream, *this, layout);
  IconImage = LoadBankTypeIcon(IconText);
  // A bad parameter bit count refuses the type, but only once the whole record has been read,
  // so the records after it stay in step.
  std::optional<std::string> refusal;
  try {
    ParamDefs.LoadFromStream(stream);
  } catch (const ERangeError& error) {
    refusal = error.what();
  }
  VirtualParams.LoadFromStream(stream, versionText);
  EditionWindows.LoadFromStream(stream);
  ImportFormats.LoadFromStream(stream, versionText);
  if (refusal) throw EBankTypeRefused(*refusal);
}
