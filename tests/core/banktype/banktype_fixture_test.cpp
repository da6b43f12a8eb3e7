// A "Patchwright 1.3.0" bank-type file of one record, typed out byte by byte from the file layout,
// read field by field; the writer must give back exactly these bytes.
#include <gtest/gtest.h>

#include "banktype_samples.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"

namespace {

// Adjacent literals keep each escape apart from the characters after it.
// clang-format off
constexpr char kFile[] =
    "\x11" "Patchwright 1.3.0"           // version text
    "\x01\x00"                           // one bank type
    "\x05" "Synth"                       // 1 Name
    "\x01" "r"                           // 2 ReservedText1
    "\x40\x00"                           // 3 SoundsPerBank 64
    "\x04\x00\x00\x00"                   // 4 SoundSize 4
    "\x01\x00"                           // 5 NameOffset 1
    "\x03"                               // 6 NameLength 3
    "\x00"                               // 7 NameEncoding
    "\x80\x00\x00\x00"                   // 8 PanelFontColor 0x80
    "\x05" "Arial"                       // 9 PanelFontName: 32-byte field
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x01"                               // 10 PanelFontStyle bold
    "\xF5\xFF"                           // 11 PanelFontHeight -11
    "\x00"                               // 12 reserved
    "\x01"                               // 13 ChecksumHasNumber
    "\xC0\xC0\xC0\x00"                   // 14 PanelColor
    "\x0C"                               // 15 PanelRows 12
    "\x06"                               // 16 PanelColumns 6
    "\x03"                               // 17 DataFormat 3
    "\x01"                               // 18 PanelNumbering
    "\x01"                               // 19 AddressReversed
    "\x02"                               // 20 FirstNumberSingle
    "\x03" "SYX"                         // 21 FileExtension
    "\x04" "F043"                        // 22 BankRequestTemplate
    "\x00"                               // 23 PreambleTemplate
    "\x06" "F043dd"                      // 24 SoundTemplate
    "\x00"                               // 25 BankTrailerTemplate
    "\x02" "7F"                          // 26 ReplyTemplate
    "\x01"                               // 27 MidiChannel
    "\x03"                               // 28 AddressWidth
    "\x01\x02\x03\x04"                   // 29 GroupCount 1..4
    "\x00\x01\x00\x00"                   // 30 StartAddress 256
    "\x10\x00\x00\x00"                   // 31 AddressStep 16
    "\x20\x00\x00\x00" "\x21\x00\x00\x00"  // 32 size 1, step 1
    "\x22\x00\x00\x00" "\x23\x00\x00\x00"  //    size 2, step 2
    "\x24\x00\x00\x00" "\x25\x00\x00\x00"  //    size 3, step 3
    "\x26\x00\x00\x00" "\x27\x00\x00\x00"  //    size 4, step 4
    "\x02"                               // 33 DumpMode 2
    "\x00"                               // 34 IsLibrary
    "\x0A" "*** Icon07"                  // 35 IconText
    "\x01"                               // 36 AutoSendSound
    "\x04" "F044"                        // 37 SingleSoundTemplate
    "\x00"                               // 38 BeforeSingleTemplate
    "\x00"                               // 39 AfterSingleTemplate
    "\xFF\xFF\xFF\xFF"                   // 40 SingleStartAddress -1
    "\x05"                               // 41 ChecksumType 5
    "\x00"                               // 42 NameRawChars
    "\x20\x41\x61\x30\x31\x2D"           // 43 CharCodes ' ' 'A' 'a' '0' '1' '-'
    "\x01\x00"                           // 44 ChecksumStartBank 1
    "\x02\x00"                           // 45 ChecksumStartSingle 2
    "\x01"                               // 46 ChecksumHasAddress
    "\x64\x00"                           // 47 MessageDelay 100
    "\x00"                               // 48 PerSoundChecksum
    "\xA5"                               // 49 MessageOptions
    "\x09" "C:\\SYNTH\\"                 // 50 DefaultFolder
    "\x00"                               // 51 ReservedText2
    "\x04" "Send"                        // 52 ReceiveComment
    "\x00"                               // 53 ReservedText3
    "\x01"                               // 54 FirstNumber
    "\x00"                               // 55 BeforeSoundTemplate
    "\x00"                               // 56 AfterSoundTemplate
    "\x02\x00" "\x02" "\x01" "\x02" "\x03\x00"  // 57 OutputDevice 2, NameCase 2, NumberReversed,
                                                //    NumberWidth 2, InputDevice 3
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"  // 58 reserved
    "\x04\x00"                           // 59 four parameters: name, min, max, offset, bits
    "\x00" "\xC0\xFF" "\x3F\x00" "\x40\x00" "\x07"  // -64..63, offset 64, 7 bits
    "\x00" "\xF4\xFF" "\x0C\x00" "\x00\x00" "\x08"  // -12..12, 8 bits
    "\x00" "\x00\x00" "\x7F\x00" "\x00\x00" "\x07"  // 0..127, 7 bits
    "\x00" "\x00\x00" "\x01\x00" "\x00\x00" "\x01"  // 0..1, 1 bit
    "\x01\x00"                           // 60 one virtual parameter
    "\x00\x00"                           //    name length 0
    "\x00\x00\x00\x00" "\x02" "\x04"     //    field 1: byte 0, 2 bits, shift 4
    "\x01\x00\x00\x00" "\x07" "\x00"     //    field 2: byte 1, 7 bits
    "\xFF\xFF\xFF\xFF" "\x00" "\x00"     //    field 3 unused
    "\x00\x00\x00\x00"                   //    DisplayOffset 0
    "\x00\x00\x00\x00"                   //    Min 0
    "\xFF\x01\x00\x00"                   //    Max 511
    "\x01\x00"                           // 61 one edition window
    "TPF0"                               //    signature
    "\x08" "TFEditor" "\x05" "Voice"     //    root class and name
    "\x07" "Caption" "\x06" "\x05" "Voice"  //    Caption = 'Voice'
    "\x00"                               //    end of root properties
    "\x00"                               //    no children
    "\x01\x00"                           // 62 one import format
    "\x09" "Bulk dump"                   //    Name
    "\x00" "\x01"                        //    ReservedFlag, StripSysEx
    "\x06\x00\x00\x00"                   //    HeaderSize 6
    "\x01\x00\x00\x00"                   //    TrailerSkip 1
    "\x00\x00\x00\x00"                   //    Gap 0
    "\x00\x00\x00\x00\x00"               //    Decode, LengthAfterF0, SignFlip, EvenBytes, OddBytes
    "\x03" "SYX"                         //    Extension
    "\x00\x02\x00\x00"                   //    RequiredSize 512
    "\x00"                               //    Folder
    "\x00" "\x01" "\x00\x00";            //    Raw, CollapseF0, Reserved
// clang-format on

Bytes FixtureBytes() {
  return Bytes(kFile, kFile + sizeof kFile - 1);
}

TEST(BankTypeFile, HandMadeFileReadsFieldForField) {
  TMemoryStream stream(FixtureBytes());
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "PWUSER.INI", list);
  EXPECT_TRUE(report.Messages.empty()) << report.Messages.front();
  EXPECT_FALSE(report.Damaged);
  ASSERT_EQ(list.Count(), 1);
  const TSET& t = *list.Objects(0);
  EXPECT_EQ(t.OwnerList, &list);
  EXPECT_EQ(t.Name, "Synth");
  EXPECT_EQ(t.ReservedText1, "r");
  EXPECT_EQ(t.SoundsPerBank, 64);
  EXPECT_EQ(t.SoundSize, 4);
  EXPECT_EQ(t.NameOffset, 1);
  EXPECT_EQ(t.NameLength, 3);
  EXPECT_EQ(t.NameEncoding, 0);
  EXPECT_EQ(t.PanelFontColor, 0x80);
  EXPECT_EQ(t.PanelFontName, "Arial");
  EXPECT_EQ(t.PanelFontStyle, 1);
  EXPECT_EQ(t.PanelFontHeight, -11);
  EXPECT_EQ(t.ChecksumHasNumber, 1);
  EXPECT_EQ(t.PanelColor, 0xC0C0C0);
  EXPECT_EQ(t.PanelRows, 12);
  EXPECT_EQ(t.PanelColumns, 6);
  EXPECT_EQ(t.DataFormat, 3);
  EXPECT_EQ(t.PanelNumbering, 1);
  EXPECT_EQ(t.AddressReversed, 1);
  EXPECT_EQ(t.FirstNumberSingle, 2);
  EXPECT_EQ(t.FileExtension, "SYX");
  EXPECT_EQ(t.BankRequestTemplate, "F043");
  EXPECT_EQ(t.PreambleTemplate, "");
  EXPECT_EQ(t.SoundTemplate, "F043dd");
  EXPECT_EQ(t.BankTrailerTemplate, "");
  EXPECT_EQ(t.ReplyTemplate, "7F");
  EXPECT_EQ(t.MidiChannel, 1);
  EXPECT_EQ(t.AddressWidth, 3);
  EXPECT_EQ(t.GroupCount, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(t.StartAddress, 256);
  EXPECT_EQ(t.AddressStep, 16);
  EXPECT_EQ(t.GroupSize, (std::array<std::int32_t, 4>{0x20, 0x22, 0x24, 0x26}));
  EXPECT_EQ(t.GroupStep, (std::array<std::int32_t, 4>{0x21, 0x23, 0x25, 0x27}));
  EXPECT_EQ(t.DumpMode, 2);
  EXPECT_EQ(t.IsLibrary, 0);
  EXPECT_EQ(t.IconText, "*** Icon07");
  EXPECT_EQ(t.AutoSendSound, 1);
  EXPECT_EQ(t.SingleSoundTemplate, "F044");
  EXPECT_EQ(t.BeforeSingleTemplate, "");
  EXPECT_EQ(t.AfterSingleTemplate, "");
  EXPECT_EQ(t.SingleStartAddress, -1);
  EXPECT_EQ(t.ChecksumType, 5);
  EXPECT_EQ(t.NameRawChars, 0);
  EXPECT_EQ(t.CharCodes, (std::array<std::uint8_t, 6>{' ', 'A', 'a', '0', '1', '-'}));
  EXPECT_EQ(t.ChecksumStartBank, 1);
  EXPECT_EQ(t.ChecksumStartSingle, 2);
  EXPECT_EQ(t.ChecksumHasAddress, 1);
  EXPECT_EQ(t.MessageDelay, 100);
  EXPECT_EQ(t.PerSoundChecksum, 0);
  EXPECT_EQ(t.MessageOptions, 0xA5);
  EXPECT_EQ(t.DefaultFolder, "C:\\SYNTH\\");
  EXPECT_EQ(t.ReservedText2, "");
  EXPECT_EQ(t.ReceiveComment, "Send");
  EXPECT_EQ(t.ReservedText3, "");
  EXPECT_EQ(t.FirstNumber, 1);
  EXPECT_EQ(t.BeforeSoundTemplate, "");
  EXPECT_EQ(t.AfterSoundTemplate, "");
  EXPECT_EQ(t.OutputDevice, 2);
  EXPECT_EQ(t.NameCase, 2);
  EXPECT_EQ(t.NumberReversed, 1);
  EXPECT_EQ(t.NumberWidth, 2);
  EXPECT_EQ(t.InputDevice, 3);

  struct Param {
    std::int16_t rawMin, rawMax, displayOffset;
    std::uint8_t bits;
  };
  const Param params[] = {{0, 127, 64, 7}, {244, 12, 0, 8}, {0, 127, 0, 7}, {0, 1, 0, 1}};
  ASSERT_EQ(t.ParamDefs.Count(), 4);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(t.ParamDefs.Items[k].RawMin, params[k].rawMin) << k;
    EXPECT_EQ(t.ParamDefs.Items[k].RawMax, params[k].rawMax) << k;
    EXPECT_EQ(t.ParamDefs.Items[k].DisplayOffset, params[k].displayOffset) << k;
    EXPECT_EQ(t.ParamDefs.Items[k].Bits, params[k].bits) << k;
  }

  ASSERT_EQ(t.VirtualParams.Count(), 1);
  const TVIRTUAL& v = t.VirtualParams.Items[0];
  EXPECT_EQ(v.Offset, (std::array<std::int32_t, 3>{0, 1, -1}));
  EXPECT_EQ(v.Bits, (std::array<std::uint8_t, 3>{2, 7, 0}));
  EXPECT_EQ(v.Shift, (std::array<std::uint8_t, 3>{4, 0, 0}));
  EXPECT_EQ(v.DisplayOffset, 0);
  EXPECT_EQ(v.Min, 0);
  EXPECT_EQ(v.Max, 511);

  ASSERT_EQ(t.EditionWindows.Count(), 1);
  const ComponentRecord& root = t.EditionWindows.Items[0].Layout;
  EXPECT_EQ(root.className, "TFEditor");
  EXPECT_EQ(root.name, "Voice");
  ASSERT_EQ(root.properties.size(), 1u);
  EXPECT_EQ(root.properties[0].name, "Caption");
  EXPECT_EQ(root.properties[0].value.type, ValueType::String);
  EXPECT_EQ(root.properties[0].value.text, "Voice");
  EXPECT_TRUE(root.children.empty());
  EXPECT_EQ(t.EditionWindows.Strings(0), "Voice");
  EXPECT_EQ(t.EditionWindows.Objects(0), nullptr);

  ASSERT_EQ(t.ImportFormats.Count(), 1);
  const ImportFormat& f = *t.ImportFormats.Objects(0);
  EXPECT_EQ(t.ImportFormats.Strings(0), "Bulk dump");
  EXPECT_EQ(f.ReservedFlag, 0);
  EXPECT_EQ(f.StripSysEx, 1);
  EXPECT_EQ(f.HeaderSize, 6);
  EXPECT_EQ(f.TrailerSkip, 1);
  EXPECT_EQ(f.Gap, 0);
  EXPECT_EQ(f.Decode + f.LengthAfterF0 + f.SignFlip + f.EvenBytes + f.OddBytes, 0);
  EXPECT_EQ(f.Extension, "SYX");
  EXPECT_EQ(f.RequiredSize, 512);
  EXPECT_EQ(f.Folder, "");
  EXPECT_EQ(f.Raw, 0);
  EXPECT_EQ(f.CollapseF0, 1);
  EXPECT_EQ(f.Reserved, 0);
}

TEST(BankTypeFile, WriterGivesBackTheHandMadeBytes) {
  TMemoryStream in(FixtureBytes());
  TSLIST list;
  ReadBankTypeStream(in, "PWUSER.INI", list);
  ASSERT_EQ(list.Count(), 1);
  TMemoryStream out;
  WriteBankTypeStream(out, {list.Objects(0)}, "Patchwright 1.3.0");
  EXPECT_EQ(out.Bytes(), FixtureBytes());
}

TEST(BankTypeFile, OnlyTheLowHalfOfTheStoredSoundSizeCounts) {
  Bytes bytes = FixtureBytes();
  // SoundSize lies after the version (18), count (2), name (6), ReservedText1 (2) and SoundsPerBank (2).
  const size_t at = 30;
  ASSERT_EQ(bytes[at], 0x04);
  bytes[at + 2] = 0x01;  // 04 00 01 00
  TMemoryStream stream(bytes);
  TSLIST list;
  ReadBankTypeStream(stream, "PWUSER.INI", list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Objects(0)->SoundSize, 4);
}

}  // namespace
