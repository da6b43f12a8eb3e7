// Bank types, window table and dialog stand-ins shared by the bank-file tests, and a small hex
// notation for writing records by hand.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/sounds/sound_list.h"
#include "tests/core/common/temp_folder.h"

namespace banktest {

// Hex bytes separated by blanks; 'text' for the characters of a text; XXxN for N bytes XX.
inline std::vector<std::uint8_t> Hex(const std::string& notation) {
  std::vector<std::uint8_t> bytes;
  std::size_t i = 0;
  while (i < notation.size()) {
    const char c = notation[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '\'') {
      const std::size_t end = notation.find('\'', i + 1);
      for (std::size_t k = i + 1; k < end; ++k) bytes.push_back(static_cast<std::uint8_t>(notation[k]));
      i = end + 1;
    } else {
      const auto value = static_cast<std::uint8_t>(std::stoi(notation.substr(i, 2), nullptr, 16));
      i += 2;
      std::size_t repeat = 1;
      if (i < notation.size() && notation[i] == 'x') {
        std::size_t used = 0;
        repeat = std::stoul(notation.substr(i + 1), &used);
        i += 1 + used;
      }
      bytes.insert(bytes.end(), repeat, value);
    }
  }
  return bytes;
}

// Bytes with the notation Patch written over them from Offset.
inline std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::size_t offset,
                                      const std::string& patch) {
  const std::vector<std::uint8_t> patchBytes = Hex(patch);
  std::copy(patchBytes.begin(), patchBytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return bytes;
}

inline std::string Text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// "Synth8": 8-byte sounds with a 4-character name at the start of the data, 2 per bank.
// "Stored4": 4-byte sounds whose names are kept beside the data, 3 per bank.
// "MyLib": a library of 3 slots.
struct BankTypesFixture : ::testing::Test {
  void SetUp() override {
    BankTypes = std::make_unique<TSLIST>();
    Synth8 = Add("Synth8", 8, 2, 4, false);
    Stored4 = Add("Stored4", 4, 3, 0, false);
    MyLib = Add("MyLib", 0, 3, 0, true);
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    Confirm = dialog.get();
    previousDialog_ = SetConfirmDialog(std::move(dialog));
    auto progress = std::make_unique<RecordingProgressWindow>();
    Progress = progress.get();
    previousProgress_ = SetProgressWindow(std::move(progress));
    auto factory = std::make_unique<PlainBankWindowFactory>();
    Windows = factory.get();
    previousFactory_ = SetBankWindowFactory(std::move(factory));
    BankWindowTable.Clear();
  }
  void TearDown() override {
    BankWindowTable.Clear();
    SetBankWindowFactory(std::move(previousFactory_));
    SetProgressWindow(std::move(previousProgress_));
    SetConfirmDialog(std::move(previousDialog_));
    BankTypes.reset();
  }

  TSET* Add(const std::string& name, std::int16_t soundSize, std::int16_t soundsPerBank,
            std::uint8_t nameLength, bool library) {
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = name;
    type->SoundSize = soundSize;
    type->SoundsPerBank = soundsPerBank;
    type->NameLength = nameLength;
    type->NameRawChars = 1;
    type->IsLibrary = library ? 1 : 0;
    TSET* added = type.get();
    AddBankType(std::move(type), *BankTypes);
    return added;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const ConfirmRequest& r : Confirm->Requests) texts.push_back(r.Message);
    return texts;
  }

  // A new window in the first free slot holding a bank of Type, as a user would leave it.
  BankWindow* OpenBank(TSET* type, const std::string& name) {
    const std::uint8_t slot = TakeFreeBankSlot();
    if (slot == 0) return nullptr;
    BankWindow* window = BankWindowTable[slot];
    window->ShowWindow();
    window->SetBankType(type);
    window->SetBankName(name);
    return window;
  }

  TSET* Synth8 = nullptr;
  TSET* Stored4 = nullptr;
  TSET* MyLib = nullptr;
  RecordingConfirmDialog* Confirm = nullptr;
  RecordingProgressWindow* Progress = nullptr;
  PlainBankWindowFactory* Windows = nullptr;

 private:
  std::unique_ptr<ConfirmDialog> previousDialog_;
  std::unique_ptr<ProgressWindow> previousProgress_;
  std::unique_ptr<BankWindowFactory> previousFactory_;
};

using ::TempFolder;

}  // namespace banktest
