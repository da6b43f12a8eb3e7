// The compiler writes what its source says, and the program's reader reads every part of it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/banktype_version.h"
#include "platform/classlib/base/streams.h"
#include "tools/pwbtc/bank_type_compiler.h"

namespace {

std::string SourceDir() {
  const char* dir = std::getenv("PW_SOURCE_DIR");
  return std::string(dir ? dir : ".") + "/tests/tools/data/";
}

// Compiles one source file and loads the result with the program's reader.
void CompileAndLoad(const std::string& file, const std::string& version, TSLIST& list) {
  std::vector<SourceBankType> types = ParseBankTypeSourceFile(SourceDir() + file);
  const std::vector<std::uint8_t> bytes = CompileBankTypes(types, version);
  TMemoryStream stream(bytes);
  const BankTypeLoadReport report = ReadBankTypeStream(stream, file, list);
  ASSERT_TRUE(report.Messages.empty()) << report.Messages.front();
  ASSERT_EQ(list.Count(), 1);
}

std::string Join(const auto& values) {
  std::string text;
  for (auto v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

using Get = std::function<std::string(const TSET&)>;
#define NUM(field) [](const TSET& t) { return std::to_string(t.field); }
#define TXT(field) [](const TSET& t) { return t.field; }
#define LIST(field) [](const TSET& t) { return Join(t.field); }

struct FieldCase {
  const char* field;
  Get get;
  std::string expected;  // as the source every_field.pwbt gives it
};

const FieldCase kFieldCases[] = {
    {"Name", TXT(Name), "Every Field"},
    {"ReservedText1", TXT(ReservedText1), "r1"},
    {"SoundsPerBank", NUM(SoundsPerBank), "17"},
    {"SoundSize", NUM(SoundSize), "24"},
    {"NameOffset", NUM(NameOffset), "2"},
    {"NameLength", NUM(NameLength), "8"},
    {"NameEncoding", NUM(NameEncoding), "1"},
    {"PanelFontColor", NUM(PanelFontColor), std::to_string(0x123456)},
    {"PanelFontName", TXT(PanelFontName), "Courier New"},
    {"PanelFontStyle", NUM(PanelFontStyle), "5"},
    {"PanelFontHeight", NUM(PanelFontHeight), "-13"},
    {"ChecksumHasNumber", NUM(ChecksumHasNumber), "1"},
    {"PanelColor", NUM(PanelColor), std::to_string(0xABCDEF)},
    {"PanelRows", NUM(PanelRows), "11"},
    {"PanelColumns", NUM(PanelColumns), "5"},
    {"DataFormat", NUM(DataFormat), "9"},
    {"PanelNumbering", NUM(PanelNumbering), "3"},
    {"AddressReversed", NUM(AddressReversed), "1"},
    {"FirstNumberSingle", NUM(FirstNumberSingle), "7"},
    {"FileExtension", TXT(FileExtension), "ABC"},
    {"BankRequestTemplate", TXT(BankRequestTemplate), "F0000001F7"},
    {"PreambleTemplate", TXT(PreambleTemplate), "F0000002F7"},
    {"SoundTemplate", TXT(SoundTemplate), "F0000003adkF7"},
    {"BankTrailerTemplate", TXT(BankTrailerTemplate), "F0000004F7"},
    {"ReplyTemplate", TXT(ReplyTemplate), "F0000005F7"},
    {"MidiChannel", NUM(MidiChannel), "9"},
    {"AddressWidth", NUM(AddressWidth), "3"},
    {"GroupCount", LIST(GroupCount), "1 2 3 4"},
    {"StartAddress", NUM(StartAddress), "70000"},
    {"AddressStep", NUM(AddressStep), "-5"},
    {"GroupSize", LIST(GroupSize), "10 20 30 40"},
    {"GroupStep", LIST(GroupStep), "11 21 31 41"},
    {"DumpMode", NUM(DumpMode), "3"},
    {"IsLibrary", NUM(IsLibrary), "1"},
    {"IconText", TXT(IconText), "*** Icon07"},
    {"AutoSendSound", NUM(AutoSendSound), "1"},
    {"SingleSoundTemplate", TXT(SingleSoundTemplate), "F0000006dF7"},
    {"BeforeSingleTemplate", TXT(BeforeSingleTemplate), "F0000007F7"},
    {"AfterSingleTemplate", TXT(AfterSingleTemplate), "F0000008F7"},
    {"SingleStartAddress", NUM(SingleStartAddress), "1234567"},
    {"ChecksumType", NUM(ChecksumType), "11"},
    {"NameRawChars", NUM(NameRawChars), "1"},
    {"CharCodes", LIST(CharCodes), "1 2 3 4 5 6"},
    {"ChecksumStartBank", NUM(ChecksumStartBank), "-2"},
    {"ChecksumStartSingle", NUM(ChecksumStartSingle), "300"},
    {"ChecksumHasAddress", NUM(ChecksumHasAddress), "1"},
    {"MessageDelay", NUM(MessageDelay), "250"},
    {"PerSoundChecksum", NUM(PerSoundChecksum), "1"},
    {"MessageOptions", NUM(MessageOptions), "165"},
    {"DefaultFolder", TXT(DefaultFolder), "C:\\BANKS"},
    {"ReservedText2", TXT(ReservedText2), "r2"},
    {"ReceiveComment", TXT(ReceiveComment), "  padded  "},
    {"ReservedText3", TXT(ReservedText3), "r3"},
    {"FirstNumber", NUM(FirstNumber), "12"},
    {"BeforeSoundTemplate", TXT(BeforeSoundTemplate), "F00000n09F7"},
    {"AfterSoundTemplate", TXT(AfterSoundTemplate), "F00000n0AF7"},
    {"OutputDevice", NUM(OutputDevice), "3"},
    {"NameCase", NUM(NameCase), "2"},
    {"NumberReversed", NUM(NumberReversed), "1"},
    {"NumberWidth", NUM(NumberWidth), "2"},
    {"InputDevice", NUM(InputDevice), "4"},
};

TEST(CompilerRoundTrip, EveryFieldComesBackFromTheFile) {
  TSLIST list;
  CompileAndLoad("every_field.pwbt", std::string(kBankTypeVersion130), list);
  const TSET& t = *list.Objects(0);
  for (const FieldCase& c : kFieldCases) EXPECT_EQ(c.get(t), c.expected) << c.field;
}

TEST(CompilerRoundTrip, ParametersKeepTheirDisplayedRangesAndBits) {
  TSLIST list;
  CompileAndLoad("every_field.pwbt", std::string(kBankTypeVersion130), list);
  const TOFFSETLIST& p = list.Objects(0)->ParamDefs;
  ASSERT_EQ(p.Count(), 24);
  struct Case {
    int k, min, max, offset, bits;
  };
  const Case cases[] = {{0, 0, 127, 0, 7},    {19, 0, 127, 0, 7}, {20, -64, 63, 0, 8},
                        {21, -24, 24, 24, 6}, {22, 1, 32, -1, 5}, {23, 0, 1, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(p.GetParamDisplayMinReal(c.k), c.min) << c.k;
    EXPECT_EQ(p.GetParamDisplayMaxReal(c.k), c.max) << c.k;
    EXPECT_EQ(p.GetParamOffset(c.k), c.offset) << c.k;
    EXPECT_EQ(p.GetParamBitCount(c.k), c.bits) << c.k;
  }
}

TEST(CompilerRoundTrip, VirtualParametersKeepEveryBitField) {
  TSLIST list;
  CompileAndLoad("every_field.pwbt", std::string(kBankTypeVersion130), list);
  const TVIRTUALLIST& v = list.Objects(0)->VirtualParams;
  ASSERT_EQ(v.Count(), 2);
  const TVIRTUAL& three = v.Items[0];
  EXPECT_EQ(Join(three.Offset), "3 4 5");
  EXPECT_EQ(Join(three.Bits), "2 4 2");
  EXPECT_EQ(Join(three.Shift), "6 0 1");
  EXPECT_EQ(three.DisplayOffset, 5);
  EXPECT_EQ(three.Min, 1);
  EXPECT_EQ(three.Max, 200);
  const TVIRTUAL& one = v.Items[1];
  EXPECT_EQ(Join(one.Offset), "6 -1 -1");
  EXPECT_EQ(Join(one.Bits), "4 0 0");
  EXPECT_EQ(Join(one.Shift), "3 0 0");
  EXPECT_EQ(one.DisplayOffset, -7);
}

TEST(CompilerRoundTrip, ImportFormatsKeepEveryField) {
  TSLIST list;
  CompileAndLoad("every_field.pwbt", std::string(kBankTypeVersion130), list);
  const TFORMATLIST& formats = list.Objects(0)->ImportFormats;
  ASSERT_EQ(formats.Count(), 2);
  ImportFormat expected;
  expected.Name = "Every Import Field";
  expected.ReservedFlag = 1;
  expected.StripSysEx = 1;
  expected.HeaderSize = 5;
  expected.TrailerSkip = 6;
  expected.Gap = 7;
  expected.Decode = 1;
  expected.LengthAfterF0 = 1;
  expected.SignFlip = 1;
  expected.EvenBytes = 1;
  expected.OddBytes = 1;
  expected.Extension = "MID";
  expected.RequiredSize = 99999;
  expected.Folder = "D:\\IMPORT";
  expected.Raw = 1;
  expected.CollapseF0 = 1;
  expected.Reserved = -3;
  EXPECT_EQ(*formats.Objects(0), expected);
  // The reader marks this name as raw whatever is stored; the compiler expects that.
  EXPECT_EQ(formats.Strings(1), "Raw SysEx File");
  EXPECT_EQ(formats.Objects(1)->Raw, 1);
}

TEST(CompilerRoundTrip, LayoutComesBackAsWritten) {
  TSLIST list;
  CompileAndLoad("every_field.pwbt", std::string(kBankTypeVersion130), list);
  const TWINDOWS& windows = list.Objects(0)->EditionWindows;
  ASSERT_EQ(windows.Count(), 1);
  EXPECT_EQ(windows.Strings(0), "Every Field");
  const ComponentRecord& root = windows.Items[0].Layout;
  EXPECT_EQ(root.className, "TFEditor");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].className, "TMYNUMEDIT");
  ASSERT_EQ(root.children[0].properties.size(), 5u);
  EXPECT_EQ(root.children[0].properties[4].name, "Lsb");
  EXPECT_EQ(root.children[0].properties[4].value.integer, 24);
}

// Every version text writes a file the reader takes; the tiny source uses no field that an older
// layout leaves out.
TEST(CompilerRoundTrip, EveryVersionTextCompiles) {
  for (std::string_view version : {kBankTypeVersion10, kBankTypeVersion11, kBankTypeVersion12,
                                   kBankTypeVersion12Dot, kBankTypeVersion130}) {
    TSLIST list;
    CompileAndLoad("tiny.pwbt", std::string(version), list);
    EXPECT_EQ(list.Objects(0)->Name, "Tiny") << version;
    EXPECT_EQ(list.Objects(0)->VirtualParams.Count(), 1) << version;
  }
}

}  // namespace
