// The bank file named on the command line, end to end on a bank window of the table.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "core/bankfile/bank_files.h"
#include "core/bankfile/command_line_bank.h"
#include "platform/os/files.h"
#include "tests/core/bankfile/bank_fixtures.h"
#include "tests/core/bankfile/bank_test_support.h"

namespace {

using banktest::Hex;
using banktest::kNameInData;
using banktest::Text;
using banktest::With;

class CommandLineBank : public banktest::BankTypesFixture {
 protected:
  void TearDown() override {
    SetFileContentsWriter(nullptr);
    BankTypesFixture::TearDown();
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = folder.File(name);
    std::ofstream(path, std::ios::binary) << Text(bytes);
    return path;
  }
  BankWindow* NewWindow() {
    BankWindow* window = BankWindowTable[TakeFreeBankSlot()];
    window->ShowWindow();
    return window;
  }
  banktest::TempFolder folder;
};

TEST_F(CommandLineBank, OpensTheBankAndSavesBackToTheOpenedFile) {
  // The record names /banks/test.bnk and says modified.
  const std::string path = Write("given.bnk", Hex(kNameInData));
  BankWindow* window = NewWindow();
  ASSERT_TRUE(OpenCommandLineBank(path, window));
  EXPECT_EQ(window->BankType, Synth8);
  EXPECT_EQ(window->BankName(), "MyBnk");
  EXPECT_EQ(window->BankFileName, path);
  std::string lowerPath = path;
  for (char& ch : lowerPath) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(window->WindowCaption(), "MyBnk - " + lowerPath);
  EXPECT_EQ(window->Modified, 0);
  EXPECT_EQ(window->WindowLeft(), 10);
  EXPECT_EQ(window->WindowTop(), 20);
  EXPECT_FALSE(window->NamesVisible()) << "the sound grid is shown";
  ASSERT_TRUE(window->SoundList);
  EXPECT_EQ(window->SoundList->Empty, 0);

  window->SoundList->Data[4] = 0x55;
  ASSERT_TRUE(SaveBankFile(window->BankFileName, window->BankName(), *window->BankType,
                           window->SoundList.get(), window));
  EXPECT_EQ(ReadFileBytes(path)->at(318 + 26 + 4), 0x55);
  EXPECT_FALSE(FileExists("/banks/test.bnk"));
}

TEST_F(CommandLineBank, RefusedFileLeavesTheWindowEmptyWithoutFileName) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<std::uint8_t> whole = Hex(kNameInData);
  const Case cases[] = {
      {"unknown type", With(whole, 258, "06 'Synth9'")},
      {"cut short", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 350)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Confirm->Requests.clear();
    const std::string path = Write("bad.bnk", c.bytes);
    BankWindow* window = NewWindow();
    EXPECT_FALSE(OpenCommandLineBank(path, window));
    EXPECT_EQ(Confirm->Requests.size(), 1u);
    EXPECT_EQ(window->BankFileName, "");
    EXPECT_TRUE(!window->SoundList || window->SoundList->Empty == 1);
    EXPECT_TRUE(!window->SoundList || !window->SoundList->Next || window->SoundList->Next->Empty == 1);
  }
}

TEST_F(CommandLineBank, FileThatCannotBeOpenedRaises) {
  EXPECT_THROW(OpenCommandLineBank(folder.File("missing.bnk"), NewWindow()), EFOpenError);
  EXPECT_FALSE(OpenCommandLineBank(folder.File("missing.bnk"), nullptr));
}

}  // namespace
