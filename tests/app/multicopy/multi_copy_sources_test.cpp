// Gathering: bank files (empty slots too), then open banks (filled slots only, copied), then
// foreign files, narrowed by the device filter; a refused file adds nothing and the rest is read.
#include "app/multicopy/multi_copy_sources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/params/name_chars.h"
#include "tests/app/multicopy/multi_copy_fixture.h"

namespace {

using mcopytest::MultiCopyFixture;
using TextList = std::vector<std::string>;

class GatherTest : public MultiCopyFixture {
 protected:
  // A foreign file of raw Synth sounds: 32 x 16 bytes, sound k named "Imp" k.
  std::string WriteForeign(const std::string& name) {
    std::string bytes;
    for (int k = 0; k < Synth->SoundsPerBank; ++k) {
      std::string sound = "Imp" + std::to_string(k + 1);
      sound.resize(16, ' ');
      bytes += sound;
    }
    const std::string file = folder.File(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // The first Count texts of a list.
  static TextList First(const PickedList& list, std::size_t count) {
    TextList texts = Texts(list);
    texts.resize(std::min(count, texts.size()));
    return texts;
  }
  TempFolder folder;
};

TEST_F(GatherTest, FilesThenOpenBanksThenForeignFiles) {
  const std::string file = folder.File("a.bnk");
  WriteBank(file, *Small, {"FileSnd"});
  Open(Synth, "Open", {"BankSnd"});
  MultiCopySources sources;
  sources.BankFiles = {file};
  sources.Banks = {BankWindowTable[1]};
  sources.Imports = {{WriteForeign("dump.raw"), SynthFormat}};
  PickedList into;
  int counted = 0;
  GatherSources(sources, nullptr, into, [&] { ++counted; });
  // 16 slots of the file, empty ones included, 1 sound of the open bank, 32 imported.
  ASSERT_EQ(into.size(), 16u + 1u + 32u);
  EXPECT_EQ(into[0].Text, "FileSnd (Small)");
  EXPECT_EQ(into[1].Text, " (Small)");  // an empty slot read from a file keeps no stored name
  EXPECT_EQ(into[16].Text, "BankSnd    (Synth)");
  EXPECT_EQ(into[17].Text, "Imp1       (Synth)");
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(Progress->Text(), "Importing file " + sources.Imports[0].FileName + " ...");
  EXPECT_FALSE(Progress->Visible());
}

TEST_F(GatherTest, TheDeviceFilterKeepsOneType) {
  const std::string file = folder.File("lib.lib");
  {
    // A library holding a Small and a Synth sound.
    SoundList list = NewSoundList(*Lib);
    SoundList small = Sound(Small, "S1");
    SoundList synth = Sound(Synth, "Y1");
    list->BankType = Small;
    list->Empty = 0;
    list->Data = small->Data;
    list->StoredName = "S1";
    list->Next->BankType = Synth;
    list->Next->Empty = 0;
    list->Next->Data = synth->Data;
    ASSERT_TRUE(SaveBankFile(file, "Lib", *Lib, list.get(), nullptr));
  }
  Open(Small, "Smalls", {"S2"});
  Open(Synth, "Synths", {"Y2"});
  MultiCopySources sources;
  sources.BankFiles = {file};
  sources.Banks = {BankWindowTable[1], BankWindowTable[2]};
  sources.Imports = {{WriteForeign("dump.raw"), SynthFormat}};
  PickedList into;
  GatherSources(sources, Small, into);
  EXPECT_EQ(Texts(into), (TextList{"S1 (Small)", "S2 (Small)"}));

  PickedList all;
  GatherSources(sources, nullptr, all);
  // Every slot of the library (its empty ones are of the library type), both banks' sounds and
  // the import.
  EXPECT_EQ(all.size(), 16u + 2u + 32u);
  EXPECT_EQ(First(all, 3), (TextList{"S1 (Small)", "Y1         (Synth)", "INIT.DATA (Lib)"}));
}

TEST_F(GatherTest, OpenBanksGiveCopiesOfTheirFilledSlotsOnly) {
  BankWindow* bank = Open(Small, "Smalls", {"S1", "S2"});
  SoundAt(bank->SoundList, 1)->StoredName.reset();  // a sound without a stored name
  PickedList into;
  GatherOpenBank(*bank, nullptr, into);
  ASSERT_EQ(into.size(), 2u);
  EXPECT_NE(into[0].Node.get(), bank->SoundList.get());
  EXPECT_EQ(into[0].Node->Data, bank->SoundList->Data);
  EXPECT_EQ(into[0].Node->StoredName, "S1");
  EXPECT_EQ(into[1].Node->StoredName, "");  // written as 17 zeros
  EXPECT_EQ(into[0].Node->Next, nullptr);
  into[0].Node->Data[0] = 0x7F;
  EXPECT_NE(bank->SoundList->Data[0], 0x7F);
  EXPECT_EQ(bank->Modified, 0);
}

TEST_F(GatherTest, ARefusedFileAddsNothingAndTheNextIsRead) {
  const std::string damaged = folder.File("damaged.bnk");
  std::ofstream(damaged, std::ios::binary) << std::string(40, '\0');
  const std::string good = folder.File("good.bnk");
  WriteBank(good, *Synth, {"Good"});
  MultiCopySources sources;
  sources.BankFiles = {damaged, good};
  PickedList into;
  GatherSources(sources, nullptr, into);
  EXPECT_EQ(into.size(), 32u);
  EXPECT_EQ(into[0].Text, "Good       (Synth)");
  ASSERT_EQ(Confirm->Requests.size(), 1u);
  EXPECT_EQ(Confirm->Requests[0].Caption, "Error");
  EXPECT_NE(Confirm->Requests[0].Message.find(damaged), std::string::npos);
}

TEST_F(GatherTest, AMissingFileRaisesAndKeepsWhatWasGathered) {
  const std::string good = folder.File("good.bnk");
  WriteBank(good, *Synth, {"Good"});
  MultiCopySources sources;
  sources.BankFiles = {good, folder.File("missing.bnk")};
  Open(Synth, "Open", {"Never"});
  sources.Banks = {BankWindowTable[1]};
  PickedList into;
  EXPECT_THROW(GatherSources(sources, nullptr, into), EFOpenError);
  EXPECT_EQ(into.size(), 32u);
  EXPECT_FALSE(Progress->Visible());
}

TEST_F(GatherTest, AForeignFileOfAnotherTypesFormatAddsNothingUnderTheFilter) {
  PickedList into;
  GatherImport({WriteForeign("dump.raw"), SynthFormat}, Small, into);
  EXPECT_TRUE(into.empty());
  GatherImport({WriteForeign("dump.raw"), SynthFormat}, Synth, into);
  EXPECT_EQ(into.size(), 32u);
}

TEST_F(GatherTest, TheDeviceFilter) {
  EXPECT_TRUE(DevFilter(Synth, nullptr));
  EXPECT_TRUE(DevFilter(nullptr, nullptr));
  EXPECT_FALSE(DevFilter(nullptr, Synth));
  EXPECT_TRUE(DevFilter(Synth, Synth));
  EXPECT_FALSE(DevFilter(Sixty, Synth));
}

}  // namespace
