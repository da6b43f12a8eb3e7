// Bank types, sounds and service stand-ins for the Multi Copy tests, with plain bank windows made
// through the bank-window table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/multicopy/picked_sounds.h"
#include "core/bankfile/bank_files.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "tests/core/common/temp_folder.h"

namespace mcopytest {

// "Synth": 16-byte sounds named by their first 10 bytes, 32 to a bank, one import format.
// "Sixty": the same sound layout, 64 to a bank.
// "Other": 16-byte sounds whose names are kept beside the data, 64 to a bank.
// "Small": 4-byte sounds with stored names, 16 to a bank.
// "Lib": a library of 16 slots.
struct MultiCopyFixture : ::testing::Test {
  void SetUp() override {
    BankTypes = std::make_unique<TSLIST>();
    Synth = Add("Synth", 16, 32, 10);
    Sixty = Add("Sixty", 16, 64, 10);
    Other = Add("Other", 16, 64, 0);
    Small = Add("Small", 4, 16, 0);
    Lib = Add("Lib", 0, 16, 0);
    Lib->IsLibrary = 1;
    auto format = std::make_unique<ImportFormat>();
    format->Name = "Raw bytes";
    SynthFormat = format.get();
    Synth->ImportFormats.Add(std::move(format));
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    Confirm = dialog.get();
    previousDialog_ = SetConfirmDialog(std::move(dialog));
    auto progress = std::make_unique<RecordingProgressWindow>();
    Progress = progress.get();
    previousProgress_ = SetProgressWindow(std::move(progress));
    previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
    BankWindowTable.Clear();
  }
  void TearDown() override {
    for (int slot = 1; slot <= kBankWindowSlots; ++slot)
      if (BankWindowTable[slot]) CurrentBankWindowFactory().ReleaseBankWindow(BankWindowTable[slot]);
    BankWindowTable.Clear();
    SetBankWindowFactory(std::move(previousFactory_));
    SetProgressWindow(std::move(previousProgress_));
    SetConfirmDialog(std::move(previousDialog_));
    BankTypes.reset();
  }

  TSET* Add(const std::string& name, std::int16_t soundSize, std::int16_t sounds, std::uint8_t nameLength) {
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = name;
    type->SoundSize = soundSize;
    type->SoundsPerBank = sounds;
    type->NameLength = nameLength;
    type->NameRawChars = 1;
    TSET* added = type.get();
    AddBankType(std::move(type), *BankTypes);
    return added;
  }

  // A sound of Type: every byte Seed, then the name.
  static SoundList Sound(const TSET* type, const std::string& name, std::uint8_t seed = 0x11) {
    auto node = std::make_unique<SoundNode>();
    node->BankType = type;
    node->Empty = 0;
    node->Data.assign(static_cast<std::size_t>(type->SoundSize), seed);
    SetSoundName(*node, name);
    return node;
  }
  static PickedList Picks(std::vector<SoundList> nodes) {
    PickedList list;
    for (SoundList& node : nodes) AddPicked(list, std::move(node));
    return list;
  }
  // Count sounds of Type named Prefix1, Prefix2, ...
  static PickedList Numbered(const TSET* type, const std::string& prefix, int count) {
    PickedList list;
    for (int k = 1; k <= count; ++k)
      AddPicked(list, Sound(type, prefix + std::to_string(k), static_cast<std::uint8_t>(k)));
    return list;
  }
  static std::vector<std::string> Texts(const PickedList& list) {
    std::vector<std::string> texts;
    for (const PickedSound& item : list) texts.push_back(item.Text);
    return texts;
  }

  // A shown bank window of Type named Name in the first free slot; its first sounds named Names.
  BankWindow* Open(TSET* type, const std::string& name, const std::vector<std::string>& names = {}) {
    const std::uint8_t slot = TakeFreeBankSlot();
    if (slot == 0) return nullptr;
    BankWindow* bank = BankWindowTable[slot];
    bank->SetBankType(type);
    bank->SetBankName(name);
    bank->ShowWindow();
    SoundNode* node = bank->SoundList.get();
    for (const std::string& sound : names) {
      node->Empty = 0;
      if (!type->IsLibrary) SetSoundName(*node, sound);
      node = node->Next.get();
    }
    bank->Modified = 0;
    return bank;
  }

  // A bank file of Type whose first slots hold sounds named Names.
  static void WriteBank(const std::string& file, const TSET& type, const std::vector<std::string>& names) {
    SoundList list = NewSoundList(type);
    SoundNode* node = list.get();
    for (const std::string& name : names) {
      node->Empty = 0;
      SetSoundName(*node, name);
      node = node->Next.get();
    }
    ASSERT_TRUE(SaveBankFile(file, "Bank", type, list.get(), nullptr));
  }

  TSET* Synth = nullptr;
  TSET* Sixty = nullptr;
  TSET* Other = nullptr;
  TSET* Small = nullptr;
  TSET* Lib = nullptr;
  ImportFormat* SynthFormat = nullptr;
  RecordingConfirmDialog* Confirm = nullptr;
  RecordingProgressWindow* Progress = nullptr;

 private:
  std::unique_ptr<ConfirmDialog> previousDialog_;
  std::unique_ptr<ProgressWindow> previousProgress_;
  std::unique_ptr<BankWindowFactory> previousFactory_;
};

}  // namespace mcopytest
