#include "core/banktype/TSLIST.h"

#include <gtest/gtest.h>

namespace {

TSET* Add(TSLIST& list, const std::string& name, const std::string& extension = "SYX", bool library = false) {
  auto t = std::make_unique<TSET>(&list);
  t->Name = name;
  t->FileExtension = extension;
  t->IsLibrary = library;
  TSET* raw = t.get();
  AddBankType(std::move(t), list);
  return raw;
}

std::vector<std::string> Names(const TSLIST& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Strings(i));
  return names;
}

TEST(TSET, StartsEmptyWithGlobalDevices) {
  TSLIST list;
  TSET t(&list);
  EXPECT_EQ(t.OwnerList, &list);
  EXPECT_EQ(t.Name, "");
  EXPECT_EQ(t.SoundSize, 0);
  EXPECT_EQ(t.OutputDevice, -1);
  EXPECT_EQ(t.InputDevice, -1);
  EXPECT_EQ(t.DataFormat, 0);
  EXPECT_EQ(
      t.ParamDefs.Count() + t.VirtualParams.Count() + t.EditionWindows.Count() + t.ImportFormats.Count(), 0);
  EXPECT_EQ(t.IconImage, nullptr);
}

TEST(TSET, MessageOptionBits) {
  using Accessor = bool (TSET::*)() const;
  const Accessor accessors[] = {&TSET::MidiFileWithPreamble,    &TSET::MidiFileWithBeforeSound,
                                &TSET::MidiFileWithAfterSound,  &TSET::MidiFileWithTrailer,
                                &TSET::SysExFileWithPreamble,   &TSET::SysExFileWithBeforeSound,
                                &TSET::SysExFileWithAfterSound, &TSET::SysExFileWithTrailer};
  TSET t(nullptr);
  for (int bit = 0; bit < 8; ++bit) {
    t.MessageOptions = static_cast<std::uint8_t>(1 << bit);
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ((t.*accessors[k])(), k == bit) << "bit " << bit << " accessor " << k;
  }
}

TEST(TSLIST, SortedByNameIgnoringCaseAndStable) {
  TSLIST list;
  Add(list, "synth");
  Add(list, "Bass");
  Add(list, "SYNTH");
  Add(list,
      "\xC9"
      "cho");  // É sorts with the letters above Z, after folding
  Add(list, "Synth");
  Add(list, "alpha");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"alpha", "Bass", "synth", "SYNTH", "Synth",
                                                   "\xC9"
                                                   "cho"}));
  EXPECT_EQ(FindBankType("SYNTH", list), list.Objects(2));
  EXPECT_EQ(FindBankType("Organ", list), nullptr);
}

TEST(TSLIST, AddingNothingChangesNothing) {
  TSLIST list;
  AddBankType(nullptr, list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(FirstBankType(list), nullptr);
  EXPECT_EQ(BankTypeFileFilter(list), "All files (*.*)|*.*");
}

TEST(TSLIST, WalkingTheList) {
  TSLIST list;
  TSET* a = Add(list, "A");
  TSET* b = Add(list, "B");
  TSET stranger(nullptr);
  EXPECT_EQ(FirstBankType(list), a);
  EXPECT_EQ(IndexOfBankType(b, list), 1);
  EXPECT_EQ(IndexOfBankType(&stranger, list), -1);
  EXPECT_EQ(BankTypeAt(1, list), b);
  EXPECT_EQ(BankTypeAt(2, list), nullptr);

  struct Case {
    TSET* from;
    TSET* expected;
  };
  const Case cases[] = {{a, b}, {b, nullptr}, {&stranger, a}, {nullptr, a}};
  for (const Case& c : cases) {
    TSET* bankType = c.from;
    NextBankType(bankType, list);
    EXPECT_EQ(bankType, c.expected);
  }
  TSLIST empty;
  TSET* none = a;
  NextBankType(none, empty);
  EXPECT_EQ(none, nullptr);
}

TEST(TSLIST, FillBankTypeNamesSkipsUnnamedAndOptionallyLibraries) {
  TSLIST list;
  TSET* synth = Add(list, "Synth");
  Add(list, "");
  TSET* library = Add(list, "Library", "LIB", true);
  std::vector<BankTypeName> names = {{"old", nullptr}};
  FillBankTypeNames(names, false, list);
  EXPECT_EQ(names, (std::vector<BankTypeName>{{"Synth", synth}}));
  FillBankTypeNames(names, true, list);
  EXPECT_EQ(names, (std::vector<BankTypeName>{{"Library", library}, {"Synth", synth}}));
}

TEST(TSLIST, ImportFormatsAreFoundByIdentityAndByName) {
  TSLIST list;
  Add(list, "A");
  TSET* b = Add(list, "B");
  auto format = std::make_unique<ImportFormat>();
  format->Name = "Bulk Dump";
  ImportFormat* stored = format.get();
  b->ImportFormats.Add(std::move(format));
  ImportFormat lookalike = *stored;
  EXPECT_EQ(FindBankTypeOfFormat(stored, list), b);
  EXPECT_EQ(FindBankTypeOfFormat(&lookalike, list), nullptr);
  EXPECT_EQ(FindImportFormat("bulk dump", *b), stored);
  EXPECT_EQ(FindImportFormat("Raw", *b), nullptr);
}

TEST(TSLIST, FileFilterIsNeverCutAndKeepsEveryIndex) {
  TSLIST list;
  for (int i = 0; i < 30; ++i)
    Add(list, "Synthesizer number " + std::to_string(100 + i), "S" + std::to_string(i));
  Add(list, "Split|Name", "A|B");
  const std::string filter = BankTypeFileFilter(list);
  EXPECT_GT(filter.size(), 255u);
  EXPECT_EQ(filter.substr(0, 47), "All files (*.*)|*.*|Split Name (*.A B)|*.A B|Sy");
  // Entry i + 2 (counted from 1) is the type at position i.
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(filter.substr(start, bar - start));
  parts.push_back(filter.substr(start));
  ASSERT_EQ(parts.size(), 2u * (1 + list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const TSET& t = *list.Objects(i);
    EXPECT_EQ(parts[2 * (i + 1) + 1], "*." + (i == 0 ? std::string("A B") : t.FileExtension));
  }
  EXPECT_EQ(parts.back(), "*.S29");
}

TEST(TSLIST, ClearDestroysEveryType) {
  TSLIST list;
  Add(list, "A");
  Add(list, "B");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(TSLIST, RemoveGivesTheTypeBack) {
  TSLIST list;
  TSET* a = Add(list, "A");
  std::unique_ptr<TSET> removed = list.Remove(a);
  EXPECT_EQ(removed.get(), a);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Remove(a), nullptr);
}

}  // namespace
