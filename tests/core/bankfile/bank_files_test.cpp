// Bank files on disk: saves replace the file in one step, reads name the file they refuse.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/bankfile/bank_files.h"
#include "core/bankfile/snapshot.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/files.h"
#include "tests/core/bankfile/bank_fixtures.h"
#include "tests/core/bankfile/bank_test_support.h"

namespace {

using banktest::Hex;
using banktest::kNameInData;
using banktest::Text;

class BankFiles : public banktest::BankTypesFixture {
 protected:
  void TearDown() override {
    SetFileContentsWriter(nullptr);
    BankTypesFixture::TearDown();
  }
  void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Contents(const std::string& path) { return ReadFileBytes(path).value_or("<missing>"); }

  banktest::TempFolder folder;
};

// A disk that fills up halfway: half of the bytes reach a temporary file, then writing fails.
bool FullDisk(const std::string& path, const std::string& bytes) {
  std::ofstream(path + ".partial", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::filesystem::remove(path + ".partial");
  return false;
}

TEST_F(BankFiles, SaveWritesExactlyTheRecord) {
  const std::string path = folder.File("new.bnk");
  BankWindow* window = OpenBank(Synth8, "MyBank");
  ASSERT_TRUE(SaveBankFile(path, "MyBank", *Synth8, window->SoundList.get(), window));
  TMemoryStream expected;
  WriteBankStream(&expected, "MyBank", *Synth8, window->SoundList.get(), window);
  EXPECT_EQ(Contents(path), Text(expected.Bytes()));
}

TEST_F(BankFiles, FailedSavesKeepThePreviousFileByteForByte) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> save;
  };
  BankWindow* window = OpenBank(Synth8, "MyBank");
  window->SoundList->Empty = 0;
  const Case cases[] = {
      {"bank",
       [&](const std::string& path) {
         SaveBankFile(path, "MyBank", *Synth8, window->SoundList.get(), window);
       }},
      {"snapshot", [](const std::string& path) { SaveSnapshot(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File("old.bnk");
    const std::string previous = Text(Hex(kNameInData));
    WriteFile(path, previous);
    SetFileContentsWriter(FullDisk);
    try {
      c.save(path);
      ADD_FAILURE() << "the failure was not reported";
    } catch (const EFCreateError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
    }
    EXPECT_EQ(Contents(path), previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no stray file";
    EXPECT_FALSE(Progress->Visible());
  }
}

// Runs Save as a user who may read the folder but not write in it: the super-user is bound by no
// permission, so it saves from a child process that gave up its rights.
bool SaveFailsWithoutWriteRights(const std::filesystem::path& folder, const std::function<void()>& save) {
  if (::geteuid() != 0) {
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
      save();
    } catch (const EFCreateError&) {
      return true;
    }
    return false;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    try {
      save();
    } catch (const EFCreateError&) {
      ::_exit(0);
    } catch (...) {
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(BankFiles, ReadOnlyFolderKeepsThePreviousFile) {
  const std::string path = folder.File("old.bnk");
  WriteFile(path, "previous");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::others_read);
  BankWindow* window = OpenBank(Synth8, "MyBank");
  EXPECT_TRUE(SaveFailsWithoutWriteRights(
      folder.Path(), [&] { SaveBankFile(path, "MyBank", *Synth8, window->SoundList.get(), window); }));
  EXPECT_EQ(Contents(path), "previous");
}

TEST_F(BankFiles, RefusedBankLeavesTheFileAlone) {
  const std::string path = folder.File("old.bnk");
  WriteFile(path, "previous");
  TSET* longType = Add("A bank type name of 26 chs", 8, 2, 4, false);
  int writes = 0;
  SetFileContentsWriter([&](const std::string&, const std::string&) { return ++writes, true; });
  SoundList list = NewSoundList(*longType);
  EXPECT_FALSE(SaveBankFile(path, "B", *longType, list.get(), nullptr));
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(Contents(path), "previous");
}

TEST_F(BankFiles, OpenedFileIsWhereTheBankSaves) {
  const std::string path = folder.File("copied.bnk");
  WriteFile(path, Text(Hex(kNameInData)));  // its record names /banks/test.bnk
  PlainBankWindow window;
  const BankReadResult result = ReadBankFile(path, {true, true, true}, &window);
  ASSERT_TRUE(result.List);
  EXPECT_EQ(window.BankFileName, path);
}

TEST_F(BankFiles, DamagedFileIsNamedAndGivesNoBank) {
  const std::string path = folder.File("cut.bnk");
  const std::vector<std::uint8_t> whole = Hex(kNameInData);
  WriteFile(path, Text(whole).substr(0, 340));
  PlainBankWindow window;
  window.SetFileName("/some/earlier.bnk");
  const BankReadResult result = ReadBankFile(path, {true, true, true}, &window);
  EXPECT_FALSE(result.List);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "File " + path + " is damaged: the bank record ends inside slot 0 at byte 318");
  EXPECT_EQ(window.BankFileName, "");
  EXPECT_TRUE(window.SoundList == nullptr || window.SoundList->Empty == 1);
}

TEST_F(BankFiles, MissingFileRaisesTheFileOpenError) {
  PlainBankWindow window;
  EXPECT_THROW(ReadBankFile(folder.File("none.bnk"), {true, true, false}, &window), EFOpenError);
}

}  // namespace
