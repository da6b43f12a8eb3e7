// Writing bank-type files, for the bank-type compiler and for tests; the program itself never
// writes one.
#include <cstring>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/block_counts.h"
#include "core/common/short_strings.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_writer.h"

namespace {

void WritePanelFontName(TStream& s, const std::string& name) {
  if (name.size() > 31) throw ERangeError("PanelFontName '" + name + "' is longer than 31 characters");
  std::uint8_t field[32] = {};
  field[0] = static_cast<std::uint8_t>(name.size());
  std::memcpy(field + 1, name.data(), name.size());
  s.WriteBuffer(field, sizeof field);
}

void WriteFixedFields(TStream& s, const TSET& t) {
  WriteShortString(s, t.Name);
  WriteShortString(s, t.ReservedText1);
  WriteU16(s, static_cast<std::uint16_t>(t.SoundsPerBank));
  WriteU32(s, static_cast<std::uint16_t>(t.SoundSize));
  WriteU16(s, t.NameOffset);
  WriteU8(s, t.NameLength);
  WriteU8(s, t.NameEncoding);
  WriteI32(s, t.PanelFontColor);
  WritePanelFontName(s, t.PanelFontName);
  WriteU8(s, t.PanelFontStyle);
  WriteI16(s, t.PanelFontHeight);
  WriteU8(s, 0);  // reserved
  WriteU8(s, t.ChecksumHasNumber);
  WriteI32(s, t.PanelColor);
  WriteU8(s, t.PanelRows);
  WriteU8(s, t.PanelColumns);
  WriteU8(s, t.DataFormat);
  WriteU8(s, t.PanelNumbering);
  WriteU8(s, t.AddressReversed);
  WriteU8(s, t.FirstNumberSingle);
  WriteShortString(s, t.FileExtension);
  WriteShortString(s, t.BankRequestTemplate);
  WriteShortString(s, t.PreambleTemplate);
  WriteShortString(s, t.SoundTemplate);
  WriteShortString(s, t.BankTrailerTemplate);
  WriteShortString(s, t.ReplyTemplate);
  WriteU8(s, t.MidiChannel);
  WriteU8(s, t.AddressWidth);
  for (auto count : t.GroupCount) WriteU8(s, count);
  WriteI32(s, t.StartAddress);
  WriteI32(s, t.AddressStep);
  for (size_t g = 0; g < 4; ++g) {
    WriteI32(s, t.GroupSize[g]);
    WriteI32(s, t.GroupStep[g]);
  }
  WriteU8(s, t.DumpMode);
  WriteU8(s, t.IsLibrary);
  WriteShortString(s, t.IconText);
  WriteU8(s, t.AutoSendSound);
  WriteShortString(s, t.SingleSoundTemplate);
  WriteShortString(s, t.BeforeSingleTemplate);
  WriteShortString(s, t.AfterSingleTemplate);
  WriteI32(s, t.SingleStartAddress);
  WriteU8(s, t.ChecksumType);
  WriteU8(s, t.NameRawChars);
  for (auto code : t.CharCodes) WriteU8(s, code);
  WriteI16(s, t.ChecksumStartBank);
  WriteI16(s, t.ChecksumStartSingle);
  WriteU8(s, t.ChecksumHasAddress);
  WriteI16(s, t.MessageDelay);
  WriteU8(s, t.PerSoundChecksum);
  WriteU8(s, t.MessageOptions);
  WriteShortString(s, t.DefaultFolder);
  WriteShortString(s, t.ReservedText2);
  WriteShortString(s, t.ReceiveComment);
  WriteShortString(s, t.ReservedText3);
  WriteU8(s, t.FirstNumber);
  WriteShortString(s, t.BeforeSoundTemplate);
  WriteShortString(s, t.AfterSoundTemplate);
}

void WriteDeviceFields(TStream& s, const TSET& t, const BankTypeFileLayout& layout) {
  if (!layout.DeviceFields) return;
  WriteI16(s, t.OutputDevice);
  WriteU8(s, t.NameCase);
  WriteU8(s, t.NumberReversed);
  WriteU8(s, t.NumberWidth);
  WriteI16(s, t.InputDevice);
  if (layout.ReservedTail) WriteZeros(s, 10);
}

// The stored minimum from which reading gives back RawMin. A raw minimum at or above the bit range
// only comes from a negative one; a wrapped 8-bit range is stored with its negative minimum, as
// people write it (-12..12 rather than 244..12).
int StoredRawMin(const ParamDef& p) {
  const int span = p.Bits >= 1 && p.Bits <= 8 ? 1 << p.Bits : 256;
  if (p.RawMin >= span || (span == 256 && p.RawMin > p.RawMax)) return p.RawMin - 256;
  return p.RawMin;
}

// Stores the display offset and the displayed range, from which reading gives back this very
// ParamDef. The names are not kept, so none is written.
void WriteParamDefs(TStream& s, const TOFFSETLIST& params) {
  WriteBlockCount(s, params.Items.size(), "parameters");
  for (const ParamDef& p : params.Items) {
    const int rawMin = StoredRawMin(p);
    WriteShortString(s, "");
    WriteI16(s, static_cast<std::int16_t>(rawMin - p.DisplayOffset));
    WriteI16(s, static_cast<std::int16_t>(p.RawMax - p.DisplayOffset));
    WriteI16(s, p.DisplayOffset);
    WriteU8(s, p.Bits);
  }
}

void WriteVirtualParams(TStream& s, const TVIRTUALLIST& virtuals, const BankTypeFileLayout& layout) {
  WriteBlockCount(s, virtuals.Items.size(), "virtual parameters");
  const size_t fields = layout.VirtualField3 ? 3 : 2;
  for (const TVIRTUAL& v : virtuals.Items) {
    WriteU16(s, 0);  // name
    for (size_t n = 0; n < fields; ++n) {
      WriteI32(s, v.Offset[n]);
      WriteU8(s, v.Bits[n]);
      WriteU8(s, v.Shift[n]);
    }
    WriteI32(s, v.DisplayOffset);
    WriteI32(s, v.Min);
    WriteI32(s, v.Max);
  }
}

void WriteEditionWindows(TStream& s, const TWINDOWS& windows) {
  WriteBlockCount(s, windows.Items.size(), "edition windows");
  for (const EditionLayout& layout : windows.Items) WriteComponentStream(s, layout.Layout);
}

void WriteImportFormats(TStream& s, const TFORMATLIST& formats, const BankTypeFileLayout& layout) {
  WriteBlockCount(s, formats.Items.size(), "import formats");
  for (const auto& f : formats.Items) {
    WriteShortString(s, f->Name);
    WriteU8(s, f->ReservedFlag);
    WriteU8(s, f->StripSysEx);
    WriteI32(s, f->HeaderSize);
    WriteI32(s, f->TrailerSkip);
    WriteI32(s, f->Gap);
    WriteU8(s, f->Decode);
    WriteU8(s, f->LengthAfterF0);
    WriteU8(s, f->SignFlip);
    WriteU8(s, f->EvenBytes);
    WriteU8(s, f->OddBytes);
    WriteShortString(s, f->Extension);
    WriteI32(s, f->RequiredSize);
    WriteShortString(s, f->Folder);
    if (layout.ImportFormatTail) {
      WriteU8(s, f->Raw);
      WriteU8(s, f->CollapseF0);
      WriteI16(s, f->Reserved);
    }
  }
}

}  // namespace

void WriteBankTypeRecord(TStream& stream, const TSET& bankType, const std::string& versionText) {
  const BankTypeFileLayout layout = LayoutOfVersion(versionText);
  WriteFixedFields(stream, bankType);
  WriteDeviceFields(stream, bankType, layout);
  WriteParamDefs(stream, bankType.ParamDefs);
  WriteVirtualParams(stream, bankType.VirtualParams, layout);
  WriteEditionWindows(stream, bankType.EditionWindows);
  WriteImportFormats(stream, bankType.ImportFormats, layout);
}

void WriteBankTypeStream(TStream& stream, const std::vector<const TSET*>& bankTypes,
                         const std::string& versionText) {
  WriteShortString(stream, versionText);
  WriteBlockCount(stream, bankTypes.size(), "bank types");
  for (const TSET* bankType : bankTypes) WriteBankTypeRecord(stream, *bankType, versionText);
}

void SaveBankTypes(const std::string& fileName, const TSLIST& list, const std::string& versionText) {
  std::vector<const TSET*> bankTypes;
  for (int i = 0; i < list.Count(); ++i) bankTypes.push_back(list.Objects(i));
  TFileStream file(fileName, fmCreate);
  WriteBankTypeStream(file, bankTypes, versionText);
  file.Flush();
}
