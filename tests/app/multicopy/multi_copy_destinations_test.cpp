// "&Go ...": a new bank file whose bytes are checked against the bank record's layout written out
// here by hand, a new bank window that warns and fills what fits, an open library that takes
// every sound with its own type.
#include "app/multicopy/multi_copy_destinations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "core/bankfile/bank_stream.h"
#include "platform/classlib/base/streams.h"
#include "tests/app/multicopy/multi_copy_fixture.h"

namespace {

using mcopytest::MultiCopyFixture;
using Bytes = std::string;

// The bank record, field by field: a length byte and the text, then zeros up to the field's width.
Bytes Field(const std::string& text, std::size_t width) {
  Bytes field(1, static_cast<char>(text.size()));
  field += text;
  field.resize(width, '\0');
  return field;
}
Bytes Le16(std::int16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
Bytes Le32(std::int32_t v) {
  return Le16(static_cast<std::int16_t>(v & 0xFFFF)) + Le16(static_cast<std::int16_t>(v >> 16));
}
// Offsets 0..317: file name, modified, header shown, type, bank name, left, top, minimised, sizes.
Bytes Header(const std::string& file, const std::string& type, std::int32_t size, std::int32_t sounds) {
  return Field(file, 256) + '\0' + '\0' + Field(type, 26) + Field("From Multi-Copy", 21) + Le16(0) + Le16(0) +
         '\0' + Le32(size) + Le32(sounds);
}
Bytes FilledSlot(const std::string& type, const Bytes& data) {
  return Field(type, 26) + data;
}
Bytes EmptySlot() {
  return Bytes(26, '\0');
}
// Sound k of Numbered: every byte k, the name "Snd" k over the first 10 bytes.
Bytes NumberedData(int k) {
  Bytes data = "Snd" + std::to_string(k);
  data.resize(10, ' ');
  data.resize(16, static_cast<char>(k));
  return data;
}

Bytes FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class DestinationsTest : public MultiCopyFixture {
 protected:
  TempFolder folder;
};

TEST_F(DestinationsTest, NewFileOfA64SoundTypeWithTenSounds) {
  const std::string file = folder.File("Ten.BNK");
  PickedList target = Numbered(Sixty, "Snd", 10);
  CopyToNewFile(target, *Sixty, file);
  Bytes expected = Header(file, "Sixty", 16, 64);
  for (int k = 1; k <= 10; ++k) expected += FilledSlot("Sixty", NumberedData(k));
  for (int k = 11; k <= 64; ++k) expected += EmptySlot();
  EXPECT_EQ(FileBytes(file), expected);
  EXPECT_TRUE(Confirm->Requests.empty());
}

TEST_F(DestinationsTest, NewFileOfA64SoundTypeWithSeventySoundsWarnsAndWrites64) {
  const std::string file = folder.File("seventy.bnk");
  std::ofstream(file) << "an older file, overwritten without a question";
  PickedList target = Numbered(Sixty, "Snd", 70);
  CopyToNewFile(target, *Sixty, file);
  Bytes expected = Header(file, "Sixty", 16, 64);
  for (int k = 1; k <= 64; ++k) expected += FilledSlot("Sixty", NumberedData(k));
  EXPECT_EQ(FileBytes(file), expected);
  ASSERT_EQ(Confirm->Requests.size(), 1u);
  EXPECT_EQ(Confirm->Requests[0],
            (ConfirmRequest{"Warning", "Only 64 first sounds will be saved ...", false, "Ok"}));
}

TEST_F(DestinationsTest, NewFileGivesSoundsOfAnotherTypeTheChosenTypesNameStorage) {
  const std::string file = folder.File("other.bnk");
  PickedList target;
  AddPicked(target, Sound(Synth, "Piano 1", 0x21));  // name in the data
  AddPicked(target, Sound(Other, "Strings", 0x22));  // stored name
  SoundList nameless = Sound(Other, "", 0x23);
  nameless->StoredName.reset();
  AddPicked(target, std::move(nameless));
  CopyToNewFile(target, *Other, file);

  Bytes piano = "Piano 1   " + Bytes(6, '\x21');
  Bytes expected = Header(file, "Other", 16, 64) + FilledSlot("Other", piano) + "Piano 1   " +
                   Bytes(7, '\0') + FilledSlot("Other", Bytes(16, '\x22')) + "Strings" + Bytes(10, '\0') +
                   FilledSlot("Other", Bytes(16, '\x23')) + Bytes(17, '\0');
  for (int k = 4; k <= 64; ++k) expected += EmptySlot();
  EXPECT_EQ(FileBytes(file), expected);

  TFileStream stream(file, fmOpenRead);
  std::string bankName;
  SoundList back = ReadBankStream(&stream, false, bankName, false, true, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(bankName, "From Multi-Copy");
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(back->BankType, Other);
  EXPECT_EQ(GetSoundName(*back), "Piano 1   ");  // the name as the data held it
  EXPECT_EQ(GetSoundName(*back->Next), "Strings");
  EXPECT_EQ(GetSoundName(*back->Next->Next), "");
  EXPECT_EQ(CountFilledSounds(back.get(), nullptr), 3);
}

TEST_F(DestinationsTest, NewFileOfALibraryKeepsEverySoundsType) {
  const std::string file = folder.File("lib.lib");
  PickedList target;
  AddPicked(target, Sound(Synth, "Piano 1", 0x21));
  AddPicked(target, Sound(Small, "Bass", 0x05));
  CopyToNewFile(target, *Lib, file);
  Bytes expected = Header(file, "Lib", 0, 16) + FilledSlot("Synth", "Piano 1   " + Bytes(6, '\x21')) +
                   FilledSlot("Small", Bytes(4, '\x05')) + "Bass" + Bytes(13, '\0');
  for (int k = 3; k <= 16; ++k) expected += EmptySlot();
  EXPECT_EQ(FileBytes(file), expected);
}

TEST_F(DestinationsTest, NewWindowWarnsFillsWhatFitsAndFreesTheRest) {
  PickedList target = Numbered(Synth, "Snd", 40);
  ASSERT_TRUE(CopyToNewWindow(target, *Synth, "Gathered"));
  BankWindow* bank = BankWindowTable[1];
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->BankType, Synth);
  EXPECT_EQ(bank->BankName(), "Gathered");
  EXPECT_TRUE(bank->WindowShown());
  EXPECT_FALSE(bank->NamesVisible());  // the grid
  EXPECT_EQ(bank->Modified, 1);
  EXPECT_EQ(CountFilledSounds(bank->SoundList.get(), nullptr), 32);
  EXPECT_EQ(GetSoundName(*SoundAt(bank->SoundList, 31)), "Snd32     ");
  ASSERT_EQ(Confirm->Requests.size(), 1u);
  EXPECT_EQ(Confirm->Requests[0],
            (ConfirmRequest{"Warning", "Only 32 first sounds will be copied ...", false, "Ok"}));
  // Every node left the target; the eight that found no slot went with the chain.
  for (const PickedSound& item : target) EXPECT_EQ(item.Node, nullptr);
}

TEST_F(DestinationsTest, NewWindowWithEightBanksOpenDoesNothing) {
  for (int k = 0; k < kBankWindowSlots; ++k) Open(Synth, "Bank" + std::to_string(k));
  PickedList target = Numbered(Synth, "Snd", 2);
  EXPECT_FALSE(CopyToNewWindow(target, *Synth, "Gathered"));
  EXPECT_NE(target[0].Node, nullptr);
  EXPECT_TRUE(Confirm->Requests.empty());
}

TEST_F(DestinationsTest, AppendToALibraryKeepsEachSoundsTypeAndMarksItModified) {
  BankWindow* library = Open(Lib, "Library");
  library->SoundList->BankType = Synth;  // slot 0 holds a sound already
  library->SoundList->Empty = 0;
  library->SoundList->Data.assign(16, 1);
  PickedList target;
  AddPicked(target, Sound(Small, "Bass", 5));
  AddPicked(target, Sound(Other, "Strings", 6));
  CopyToLibrary(target, *library);
  const SoundNode* slot1 = SoundAt(library->SoundList, 1);
  const SoundNode* slot2 = SoundAt(library->SoundList, 2);
  EXPECT_EQ(slot1->BankType, Small);
  EXPECT_EQ(slot1->StoredName, "Bass");
  EXPECT_EQ(slot1->Data, std::vector<std::uint8_t>(4, 5));
  EXPECT_EQ(slot2->BankType, Other);
  EXPECT_EQ(slot2->StoredName, "Strings");
  EXPECT_EQ(library->Modified, 1);
  EXPECT_EQ(CountFilledSounds(library->SoundList.get(), nullptr), 3);
}

}  // namespace
