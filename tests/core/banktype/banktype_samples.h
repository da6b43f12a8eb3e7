// Bank types with every field set to a value of its own, and a field-by-field comparison, for the
// bank-type file tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "platform/classlib/base/streams.h"

using Bytes = std::vector<std::uint8_t>;

// Fills both the integer and the text whatever the type is, so the caller passes 0 or leaves the
// text empty for the one the type doesn't use.
inline PropertyRecord Property(const std::string& name, ValueType type, std::int32_t integer,
                               const std::string& text = "") {
  PropertyRecord property;
  property.name = name;
  property.value.type = type;
  property.value.integer = integer;
  property.value.text = text;
  return property;
}

// Builds a small component tree with one nested child, so that reading has to handle children as
// well as properties. Only the caption varies between calls.
inline ComponentRecord SampleLayout(const std::string& caption) {
  ComponentRecord root;
  root.className = "TFEditor";
  root.name = "Editor1";
  root.properties.push_back(Property("Caption", ValueType::String, 0, caption));
  // 400 doesn't fit in 8 bits, so this needs Int16, while the child's 5 goes in as Int8. The
  // layout thus covers two integer widths and a string.
  root.properties.push_back(Property("Width", ValueType::Int16, 400));
  ComponentRecord child;
  child.className = "TMYEDIT";
  child.name = "Alpha1";
  child.properties.push_back(Property("Left", ValueType::Int8, 5));
  root.children.push_back(child);
  return root;
}

// Seed makes the values of two samples differ.
inline std::unique_ptr<TSET> MakeSampleBankType(const std::string& name, int seed) {
  auto t = std::make_unique<TSET>(nullptr);
  // Adds the seed and keeps the low byte, so 0xA5 with seed 3 becomes 0xA8. Several byte fields
  // built this way have an upper limit on reading, so seeds must stay small: ChecksumType is 5 +
  // seed and is refused from 12 on, which rules out seeds above 6.
  const auto u8 = [seed](int v) { return static_cast<std::uint8_t>(v + seed); };
  t->Name = name;
  t->ReservedText1 = "res1-" + name;
  t->SoundsPerBank = static_cast<std::int16_t>(32 + seed);
  // Fixed rather than seeded, because other values depend on it: the name covers bytes 1 to 4 and
  // must end within these 6 bytes, and there must be a parameter below for each byte.
  t->SoundSize = 6;
  t->NameOffset = 1;
  t->NameLength = 4;
  t->NameEncoding = u8(0);
  t->PanelFontColor = 0x000080 + seed;
  t->PanelFontName = "MS Sans Serif";
  t->PanelFontStyle = u8(1);
  t->PanelFontHeight = static_cast<std::int16_t>(-11 - seed);
  t->ChecksumHasNumber = u8(1);
  t->PanelColor = 0xC0C0C0 + seed;
  // The remainders keep rows within 1 to 12 and columns within 1 to 6, the largest values reading
  // accepts. Seed 4 gives 5 and 5, and seed 12 starts again at 1 and 1.
  t->PanelRows = static_cast<std::uint8_t>(1 + seed % 12);
  t->PanelColumns = static_cast<std::uint8_t>(1 + seed % 6);
  t->DataFormat = u8(3);
  t->PanelNumbering = u8(1);
  t->AddressReversed = u8(1);
  t->FirstNumberSingle = u8(2);
  // Three characters for a one-digit seed, such as "B4X". A seed of 10 would give "B10X", which is
  // cut on reading and would no longer compare equal.
  t->FileExtension = "B" + std::to_string(seed) + "X";
  t->BankRequestTemplate = "F043200" + std::to_string(seed) + "F7";
  t->PreambleTemplate = "F07E";
  t->SoundTemplate = "F04300dd";
  t->BankTrailerTemplate = "F7";
  t->ReplyTemplate = "F0437F";
  t->MidiChannel = u8(1);
  t->AddressWidth = u8(3);
  t->GroupCount = {u8(1), u8(2), u8(3), u8(4)};
  t->StartAddress = 0x100 + seed;
  t->AddressStep = 0x10 + seed;
  // With seed 0 the sizes are 32, 34, 36, 38 and the steps 33, 35, 37, 39, so swapped entries or
  // swapped arrays show up in the comparison.
  t->GroupSize = {32 + seed, 34, 36, 38};
  t->GroupStep = {33, 35 + seed, 37, 39};
  // The remainder keeps the mode within 0 to 3, as 4 is refused on reading.
  t->DumpMode = static_cast<std::uint8_t>(seed % 4);
  t->IsLibrary = u8(0);
  t->IconText = "C:\\ICONS\\SYNTH" + std::to_string(seed) + ".ICO";
  t->AutoSendSound = u8(1);
  t->SingleSoundTemplate = "F04400";
  t->BeforeSingleTemplate = "F0B0";
  t->AfterSingleTemplate = "F0A0";
  t->SingleStartAddress = -1 - seed;
  t->ChecksumType = u8(5);
  t->NameRawChars = u8(0);
  t->CharCodes = {u8(32), u8(65), u8(97), u8(48), u8(49), u8(45)};
  t->ChecksumStartBank = static_cast<std::int16_t>(1 + seed);
  t->ChecksumStartSingle = static_cast<std::int16_t>(2 + seed);
  t->ChecksumHasAddress = u8(1);
  t->MessageDelay = static_cast<std::int16_t>(100 + seed);
  t->PerSoundChecksum = u8(0);
  t->MessageOptions = u8(0xA5);
  t->DefaultFolder = "C:\\SYNTH\\" + name;
  t->ReservedText2 = "res2";
  t->ReceiveComment = "Press SEND on the synth";
  t->ReservedText3 = "res3";
  t->FirstNumber = u8(1);
  t->BeforeSoundTemplate = "F0C0";
  t->AfterSoundTemplate = "F0D0";
  t->OutputDevice = static_cast<std::int16_t>(2 + seed);
  t->NameCase = u8(2);
  t->NumberReversed = u8(1);
  t->NumberWidth = u8(2);
  t->InputDevice = static_cast<std::int16_t>(3 + seed);

  // Six rows for the six bytes of SoundSize; with fewer the type is refused. They mix signed,
  // unsigned and wholly negative ranges with widths from 1 to 8 bits, the range reading accepts.
  // The seed is added only to the third column, so 64 becomes 67 with seed 3.
  const std::int16_t params[6][4] = {{-64, 63, 64, 7}, {-12, 12, 0, 8}, {0, 127, 0, 7},
                                     {0, 1, 0, 1},     {-20, -5, 0, 8}, {0, 15, 0, 4}};
  for (const auto& p : params)
    t->ParamDefs.AddParam("", p[0], p[1], static_cast<std::int16_t>(p[2] + seed),
                          static_cast<std::uint8_t>(p[3]));

  // Uses all three pieces, with 2 + 3 + 1 = 6 bits, which is where a maximum of 63 comes from
  // before the seed is taken off. Versions without a third piece lose the last entry of each array
  // when the type is written and read back.
  TVIRTUAL v;
  v.Offset = {0, 1, 2 + seed};
  v.Bits = {2, 3, 1};
  v.Shift = {4, 0, u8(2)};
  v.DisplayOffset = 7;
  v.Min = 1;
  v.Max = 63 - seed;
  t->VirtualParams.Items.push_back(v);
  // Uses one piece only: offset -1 with 0 bits marks the other two as unused. Its 7 bits give the
  // maximum of 127, and the members not set here keep their defaults.
  TVIRTUAL w;
  w.Offset = {3, -1, -1};
  w.Bits = {7, 0, 0};
  w.Shift = {0, 0, 0};
  w.Max = 127;
  t->VirtualParams.Items.push_back(w);

  EditionLayout layout;
  // The same text goes into the layout's own Caption property and into the entry's Caption, and
  // the comparison checks the two separately.
  layout.Layout = SampleLayout("Edit " + name);
  layout.Caption = "Edit " + name;
  t->EditionWindows.Items.push_back(layout);

  // The second format carries one of the names that make reading set Raw to 1. It is written with
  // Raw = 1 + seed, so for any seed but 0 the caller must set the expected Raw to 1 before
  // comparing. The first format keeps its Raw value, equal to the seed, in versions that store it.
  for (int k = 0; k < 2; ++k) {
    auto f = std::make_unique<ImportFormat>();
    f->Name = k == 0 ? "Bulk " + name : "Raw SysEx File";
    f->ReservedFlag = u8(0);
    f->StripSysEx = u8(1);
    f->HeaderSize = 6 + k;
    f->TrailerSkip = 1 + seed;
    f->Gap = 2;
    f->Decode = u8(1);
    f->LengthAfterF0 = u8(0);
    f->SignFlip = u8(1);
    f->EvenBytes = u8(2);
    f->OddBytes = u8(3);
    f->Extension = "SY" + std::to_string(k);
    f->RequiredSize = 512 + seed;
    f->Folder = "D:\\DUMPS";
    f->Raw = u8(k);
    f->CollapseF0 = u8(1);
    f->Reserved = static_cast<std::int16_t>(seed);
    // Ownership passes to the list and f is empty afterwards, so every field has to be filled in
    // before this line.
    t->ImportFormats.Add(std::move(f));
  }
  return t;
}

// The count is asserted first, so the loop can't index past the end of b. A failed ASSERT leaves
// only this function, and the calling test runs on.
inline void ExpectSameFormats(const TFORMATLIST& a, const TFORMATLIST& b) {
  ASSERT_EQ(a.Count(), b.Count());
  for (int k = 0; k < a.Count(); ++k) EXPECT_EQ(*a.Objects(k), *b.Objects(k)) << "import format " << k;
}

// Fields are listed by hand, so a new one in TSET has to be added here and in the sample, or its
// loss in a file would go unnoticed. The function returns void because the ASSERT checks need
// that. When two counts differ, the lists after them are not compared.
inline void ExpectSameBankType(const TSET& a, const TSET& b) {
// Puts the field's name in the failure message, since the compared values alone wouldn't tell
// which of the many fields differs.
#define PW_SAME(field) EXPECT_EQ(a.field, b.field) << #field
  PW_SAME(Name);
  PW_SAME(ReservedText1);
  PW_SAME(SoundsPerBank);
  PW_SAME(SoundSize);
  PW_SAME(NameOffset);
  PW_SAME(NameLength);
  PW_SAME(NameEncoding);
  PW_SAME(PanelFontColor);
  PW_SAME(PanelFontName);
  PW_SAME(PanelFontStyle);
  PW_SAME(PanelFontHeight);
  PW_SAME(ChecksumHasNumber);
  PW_SAME(PanelColor);
  PW_SAME(PanelRows);
  PW_SAME(PanelColumns);
  PW_SAME(DataFormat);
  PW_SAME(PanelNumbering);
  PW_SAME(AddressReversed);
  PW_SAME(FirstNumberSingle);
  PW_SAME(FileExtension);
  PW_SAME(BankRequestTemplate);
  PW_SAME(PreambleTemplate);
  PW_SAME(SoundTemplate);
  PW_SAME(BankTrailerTemplate);
  PW_SAME(ReplyTemplate);
  PW_SAME(MidiChannel);
  PW_SAME(AddressWidth);
  PW_SAME(GroupCount);
  PW_SAME(StartAddress);
  PW_SAME(AddressStep);
  PW_SAME(GroupSize);
  PW_SAME(GroupStep);
  PW_SAME(DumpMode);
  PW_SAME(IsLibrary);
  PW_SAME(IconText);
  PW_SAME(AutoSendSound);
  PW_SAME(SingleSoundTemplate);
  PW_SAME(BeforeSingleTemplate);
  PW_SAME(AfterSingleTemplate);
  PW_SAME(SingleStartAddress);
  PW_SAME(ChecksumType);
  PW_SAME(NameRawChars);
  PW_SAME(CharCodes);
  PW_SAME(ChecksumStartBank);
  PW_SAME(ChecksumStartSingle);
  PW_SAME(ChecksumHasAddress);
  PW_SAME(MessageDelay);
  PW_SAME(PerSoundChecksum);
  PW_SAME(MessageOptions);
  PW_SAME(DefaultFolder);
  PW_SAME(ReservedText2);
  PW_SAME(ReceiveComment);
  PW_SAME(ReservedText3);
  PW_SAME(FirstNumber);
  PW_SAME(BeforeSoundTemplate);
  PW_SAME(AfterSoundTemplate);
  PW_SAME(OutputDevice);
  PW_SAME(NameCase);
  PW_SAME(NumberReversed);
  PW_SAME(NumberWidth);
  PW_SAME(InputDevice);
#undef PW_SAME
  // Counts must match before the loop, which indexes both lists by the size of a. The empty text
  // the sample passes to AddParam is not compared.
  ASSERT_EQ(a.ParamDefs.Count(), b.ParamDefs.Count());
  for (size_t k = 0; k < a.ParamDefs.Items.size(); ++k) {
    const ParamDef& p = a.ParamDefs.Items[k];
    const ParamDef& q = b.ParamDefs.Items[k];
    EXPECT_EQ(p.RawMin, q.RawMin) << "param " << k;
    EXPECT_EQ(p.RawMax, q.RawMax) << "param " << k;
    EXPECT_EQ(p.DisplayOffset, q.DisplayOffset) << "param " << k;
    EXPECT_EQ(p.Bits, q.Bits) << "param " << k;
  }
  ASSERT_EQ(a.VirtualParams.Count(), b.VirtualParams.Count());
  for (size_t i = 0; i < a.VirtualParams.Items.size(); ++i) {
    const TVIRTUAL& v = a.VirtualParams.Items[i];
    const TVIRTUAL& w = b.VirtualParams.Items[i];
    EXPECT_EQ(v.Offset, w.Offset) << "virtual " << i;
    EXPECT_EQ(v.Bits, w.Bits) << "virtual " << i;
    EXPECT_EQ(v.Shift, w.Shift) << "virtual " << i;
    EXPECT_EQ(v.DisplayOffset, w.DisplayOffset) << "virtual " << i;
    EXPECT_EQ(v.Min, w.Min) << "virtual " << i;
    EXPECT_EQ(v.Max, w.Max) << "virtual " << i;
  }
  ASSERT_EQ(a.EditionWindows.Count(), b.EditionWindows.Count());
  for (int k = 0; k < a.EditionWindows.Count(); ++k) {
    // Compares the stored component tree and the title, not the window objects, so two types match
    // whether or not a factory has built windows for them.
    EXPECT_EQ(a.EditionWindows.Items[static_cast<size_t>(k)].Layout,
              b.EditionWindows.Items[static_cast<size_t>(k)].Layout);
    EXPECT_EQ(a.EditionWindows.Strings(k), b.EditionWindows.Strings(k));
  }
  ExpectSameFormats(a.ImportFormats, b.ImportFormats);
}
