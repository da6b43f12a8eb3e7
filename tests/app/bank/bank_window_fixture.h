// Bank types, dialog and service stand-ins for the bank-window tests, with real TFBank windows
// made through the bank-window table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bank/TFBank.h"
#include "app/bank/bank_window_services.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/graphics/colors.h"
#include "tests/core/common/temp_folder.h"

namespace banktest {

using ::TempFolder;

// Answers "New name" with Answer (nothing: "&Cancel") and records what was asked.
class RecordingBankServices : public PlainBankWindowServices {
 public:
  std::optional<std::string> AskNewName(const std::string& name, int maxLength) override {
    Asked.emplace_back(name, maxLength);
    return Answer;
  }
  void ShowUsageHint(int kind) override { Hints.push_back(kind); }
  std::optional<std::string> Answer;
  std::vector<std::pair<std::string, int>> Asked;
  std::vector<int> Hints;
};

// "Synth": 16-byte sounds named by their first 10 bytes, 32 to a bank on 2 x 6 panels.
// "Narrow": the same sound layout on 4 x 3 panels, 12 sounds, note numbering, other colours.
// "Small": 4-byte sounds whose names are kept beside the data, 16 sounds on 2 x 6 panels.
// "Lib": a library of 16 slots.
struct BankWindowFixture : ::testing::Test {
  void SetUp() override {
    BankTypes = std::make_unique<TSLIST>();
    Synth = Add("Synth", 16, 32, 10, 2, 6, 1, clAqua, clBlack);
    Narrow = Add("Narrow", 16, 12, 10, 4, 3, 3, clYellow, clNavy);
    Small = Add("Small", 4, 16, 0, 2, 6, 1, clSilver, clBlack);
    Lib = Add("Lib", 0, 16, 0, 2, 6, 1, clWhite, clBlack);
    Lib->IsLibrary = 1;
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    Confirm = dialog.get();
    previousDialog_ = SetConfirmDialog(std::move(dialog));
    previousProgress_ = SetProgressWindow(std::make_unique<RecordingProgressWindow>());
    previousFactory_ = SetBankWindowFactory(std::make_unique<TFBankFactory>());
    auto services = std::make_unique<RecordingBankServices>();
    Names = services.get();
    previousServices_ = SetBankWindowServices(std::move(services));
    BankWindowTable.Clear();
  }
  void TearDown() override {
    DestroyApplicationForms();
    BankWindowTable.Clear();
    SetBankWindowServices(std::move(previousServices_));
    SetBankWindowFactory(std::move(previousFactory_));
    SetProgressWindow(std::move(previousProgress_));
    SetConfirmDialog(std::move(previousDialog_));
    BankTypes.reset();
  }

  TSET* Add(const std::string& name, std::int16_t soundSize, std::int16_t sounds, std::uint8_t nameLength,
            std::uint8_t rows, std::uint8_t columns, std::uint8_t numbering, TColor color, TColor fontColor) {
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = name;
    type->SoundSize = soundSize;
    type->SoundsPerBank = sounds;
    type->NameLength = nameLength;
    type->NameRawChars = 1;
    type->PanelRows = rows;
    type->PanelColumns = columns;
    type->PanelNumbering = numbering;
    type->PanelColor = color;
    type->PanelFontColor = fontColor;
    type->PanelFontName = "Arial";
    type->PanelFontHeight = -11;
    TSET* added = type.get();
    AddBankType(std::move(type), *BankTypes);
    return added;
  }

  // A shown bank window of Type in the first free slot, in the grid layout unless asked otherwise.
  TFBank* Open(TSET* type, const std::string& name, bool grid = true) {
    const std::uint8_t slot = TakeFreeBankSlot();
    if (slot == 0) return nullptr;
    auto* bank = dynamic_cast<TFBank*>(BankWindowTable[slot]);
    bank->SetBankType(type);
    bank->SetBankName(name);
    bank->MoveWindow(static_cast<std::int16_t>(20 * slot), static_cast<std::int16_t>(20 * slot));
    bank->ShowWindow();
    if (grid) bank->Sounds1Click();
    return bank;
  }

  TSET* Synth = nullptr;
  TSET* Narrow = nullptr;
  TSET* Small = nullptr;
  TSET* Lib = nullptr;
  RecordingConfirmDialog* Confirm = nullptr;
  RecordingBankServices* Names = nullptr;

 private:
  std::unique_ptr<ConfirmDialog> previousDialog_;
  std::unique_ptr<ProgressWindow> previousProgress_;
  std::unique_ptr<BankWindowFactory> previousFactory_;
  std::unique_ptr<BankWindowServices> previousServices_;
};

}  // namespace banktest
