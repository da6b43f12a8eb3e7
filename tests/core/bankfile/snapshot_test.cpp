// Snapshots: every open bank saved and restored into new windows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/bankfile/bank_files.h"
#include "core/bankfile/snapshot.h"
#include "core/sounds/sound_names.h"
#include "platform/os/files.h"
#include "tests/core/bankfile/bank_fixtures.h"
#include "tests/core/bankfile/bank_test_support.h"

namespace {

using banktest::Hex;
using banktest::kLibrary;
using banktest::kNameInData;
using banktest::kStoredNames;
using banktest::Text;
using banktest::With;

// What a user sees of one bank window.
struct Seen {
  std::string bankName, typeName, fileName;
  std::uint8_t modified;
  bool namesVisible, minimized;
  std::int16_t left, top;
  std::vector<std::string> sounds;  // name of every filled slot, "-" for an empty one
  std::vector<std::vector<std::uint8_t>> data;
  bool operator==(const Seen&) const = default;
};

Seen See(const BankWindow& w) {
  Seen seen{w.BankName(),        w.BankType->Name, w.BankFileName, w.Modified, w.NamesVisible(),
            w.WindowMinimized(), w.WindowLeft(),   w.WindowTop(),  {},         {}};
  for (const SoundNode* n = w.SoundList.get(); n; n = n->Next.get()) {
    seen.sounds.push_back(n->Empty ? "-" : n->BankType->Name + ":" + GetSoundName(*n));
    seen.data.push_back(n->Empty ? std::vector<std::uint8_t>{} : n->Data);
  }
  return seen;
}

std::vector<Seen> SeeAll() {
  std::vector<Seen> all;
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot]) all.push_back(See(*BankWindowTable[slot]));
  return all;
}

class Snapshot : public banktest::BankTypesFixture {
 protected:
  void CloseAll() {
    Confirm->Answer = ConfirmDialog::kConfirmResult;
    for (int slot = 1; slot <= kBankWindowSlots; ++slot)
      if (BankWindowTable[slot]) {
        ASSERT_TRUE(CloseBankWindow(BankWindowTable[slot]));
      }
    Confirm->Answer = ConfirmDialog::kReturnResult;
    Confirm->Requests.clear();
  }
  void Fill(SoundNode& node, const TSET* type, const std::string& name, std::uint8_t seed) {
    node.BankType = type;
    node.Empty = 0;
    node.Data.assign(static_cast<std::size_t>(type->SoundSize), seed);
    SetSoundName(node, name);
  }
  std::string WriteSnapshot(std::uint8_t count, const std::vector<std::vector<std::uint8_t>>& records) {
    std::string bytes(1, static_cast<char>(count));
    for (const auto& r : records) bytes += Text(r);
    const std::string path = folder.File("test.snp");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  int OpenWindows() const {
    int open = 0;
    for (int slot = 1; slot <= kBankWindowSlots; ++slot) open += BankWindowTable[slot] != nullptr;
    return open;
  }

  banktest::TempFolder folder;
};

TEST_F(Snapshot, EightBanksComeBackAsTheyWere) {
  TSET* types[] = {Synth8, Stored4, MyLib};
  for (int i = 0; i < 8; ++i) {
    BankWindow* w = OpenBank(types[i % 3], "Bank " + std::string(1, static_cast<char>('A' + i)));
    ASSERT_TRUE(w);
    w->SetFileName(i % 2 ? "/banks/b" + std::to_string(i) + ".bnk" : "");
    w->MoveWindow(static_cast<std::int16_t>(10 * i - 20), static_cast<std::int16_t>(300 + i));
    w->SetNamesVisible(i % 3 == 0);
    w->SetWindowMinimized(i % 4 == 1);
    SoundNode& first = *w->SoundList;
    if (w->BankType == MyLib) {
      Fill(first, Stored4, "Lib stored " + std::to_string(i), static_cast<std::uint8_t>(i));
      Fill(*SoundAt(w->SoundList, 2), Synth8, "L" + std::to_string(i), 0x80);
    } else {
      Fill(first, w->BankType, "N" + std::to_string(i), static_cast<std::uint8_t>(i + 1));
    }
    w->Modified = i % 2 == 0 ? 1 : 0;
  }
  const std::vector<Seen> before = SeeAll();
  const std::string path = folder.File("all.snp");
  SaveSnapshot(path);
  EXPECT_EQ(Progress->Text(), "Saving snapshot in " + path);
  EXPECT_EQ(Progress->Max(), 8);
  EXPECT_FALSE(Progress->Visible());
  EXPECT_EQ(ReadFileBytes(path)->at(0), 8);

  CloseAll();
  ASSERT_EQ(Windows->LiveWindows(), 0);
  LoadSnapshot(path);
  EXPECT_EQ(Progress->Text(), "Loading snapshot from " + path);
  EXPECT_FALSE(Progress->Visible());
  EXPECT_TRUE(Confirm->Requests.empty());
  EXPECT_EQ(SeeAll(), before);
  for (int slot = 1; slot <= 8; ++slot) EXPECT_TRUE(BankWindowTable[slot]->WindowShown());
}

TEST_F(Snapshot, RestoredChangesAreStillAskedAboutOnClose) {
  BankWindow* w = OpenBank(Synth8, "Edited");
  w->Modified = 1;
  const std::string path = folder.File("one.snp");
  SaveSnapshot(path);
  Confirm->Answer = ConfirmDialog::kConfirmResult;
  ASSERT_TRUE(CloseBankWindow(w));
  Confirm->Requests.clear();
  Confirm->Answer = ConfirmDialog::kReturnResult;

  LoadSnapshot(path);
  ASSERT_EQ(OpenWindows(), 1);
  EXPECT_FALSE(CloseBankWindow(BankWindowTable[1])) << "Return keeps the bank";
  EXPECT_EQ(Messages(), std::vector<std::string>{"Bank 'Edited' not saved ..."});
}

TEST_F(Snapshot, CountZeroAndMissingFileOpenNothing) {
  const std::string path = WriteSnapshot(0, {});
  LoadSnapshot(path);
  LoadSnapshot(folder.File("none.snp"));
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_EQ(Progress->WindowPaints, 0);
  EXPECT_TRUE(Confirm->Requests.empty());
}

// A snapshot file that is a FIFO or a link to a device is refused with its reason: nothing blocks,
// nothing reads without end, no window opens.
TEST_F(Snapshot, ASnapshotThatIsNoRegularFileIsRefusedWithItsReason) {
  ASSERT_EQ(::mkfifo(folder.File("fifo.snp").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder.File("zero.snp"));
  LoadSnapshot(folder.File("fifo.snp"));
  LoadSnapshot(folder.File("zero.snp"));
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Cannot open file " + folder.File("fifo.snp") + ": it is a FIFO, not a regular file",
                "Cannot open file " + folder.File("zero.snp") + ": it is a device, not a regular file"}));
}

TEST_F(Snapshot, WithEveryWindowInUseNoFurtherRecordIsRead) {
  // Records of a type that does not exist: reading one would show its message.
  const std::vector<std::uint8_t> unknown = With(Hex(kNameInData), 258, "06 'Synth9'");
  struct Case {
    int openBefore;
    int expectedOpen;
  };
  for (const Case c : {Case{8, 8}, Case{7, 8}}) {
    SCOPED_TRACE(c.openBefore);
    CloseAll();
    for (int i = 0; i < c.openBefore; ++i) OpenBank(Synth8, "Open" + std::to_string(i));
    const std::string path = WriteSnapshot(3, {Hex(kStoredNames), unknown, unknown});
    LoadSnapshot(path);
    EXPECT_EQ(OpenWindows(), c.expectedOpen);
    EXPECT_TRUE(Confirm->Requests.empty());
  }
  EXPECT_EQ(BankWindowTable[8]->BankName(), "Stored");
}

TEST_F(Snapshot, FailingRecordClosesItsWindowAndLoadingGoesOnWhenItCan) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> middle;
    std::vector<std::string> messages;  // the file's path is appended where "@" stands
    std::vector<std::string> restored;
  };
  // Written when Synth8 sounds had 9 bytes.
  const std::vector<std::uint8_t> sizeChanged = Hex(
      "0F '/banks/test.bnk' 00x240  01 00  06 'Synth8' 00x19  05 'MyBnk' 00x15  0A 00 14 00 00  09 00 00 00"
      "  02 00 00 00  06 'Synth8' 00x19 'LEAD' 01 02 03 04 05  00x26");
  const std::vector<std::uint8_t> unknownFilled =
      With(With(Hex(kNameInData), 258, "06 'Synth9'"), 318, "06 'Synth9'");
  const std::vector<std::uint8_t> whole = Hex(kNameInData);
  const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 330);
  const Case cases[] = {
      {"size changed: stepped over",
       sizeChanged,
       {"Nb parameters of Synth8 has changed ..."},
       {"Stored", "Libr"}},
      {"unknown type with sounds: stops",
       unknownFilled,
       {"Bank Type Synth9 does not exist ...", "Snapshot @: the banks after bank 2 cannot be read ..."},
       {"Stored"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseAll();
    const std::string path = WriteSnapshot(3, {Hex(kStoredNames), c.middle, Hex(kLibrary)});
    LoadSnapshot(path);
    std::vector<std::string> expected;
    for (std::string m : c.messages) {
      if (auto at = m.find('@'); at != std::string::npos) m.replace(at, 1, path);
      expected.push_back(m);
    }
    EXPECT_EQ(Messages(), expected);
    std::vector<std::string> restored;
    for (const Seen& s : SeeAll()) restored.push_back(s.bankName);
    EXPECT_EQ(restored, c.restored);
    EXPECT_EQ(Windows->LiveWindows(), static_cast<int>(c.restored.size())) << "the failed window is gone";
    EXPECT_FALSE(Progress->Visible());
  }
  CloseAll();
  const std::string path = WriteSnapshot(2, {Hex(kStoredNames), cut});
  LoadSnapshot(path);
  const std::size_t slotOffset = 1 + Hex(kStoredNames).size() + 318;
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"File " + path + " is damaged: bank 2: the bank record ends inside " +
                                     "slot 0 at byte " + std::to_string(slotOffset)});
  EXPECT_EQ(Windows->LiveWindows(), 1);
}

TEST_F(Snapshot, CountIsTheNumberOfRecordsWritten) {
  OpenBank(Synth8, "Kept");
  TakeFreeBankSlot();  // a window that never got a type
  OpenBank(Add("A bank type name of 26 chs", 8, 2, 4, false), "Refused");
  OpenBank(Stored4, "Also kept");
  const std::string path = folder.File("count.snp");
  SaveSnapshot(path);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(ReadFileBytes(path)->at(0), 2);
  CloseAll();
  LoadSnapshot(path);
  std::vector<std::string> restored;
  for (const Seen& s : SeeAll()) restored.push_back(s.bankName);
  EXPECT_EQ(restored, (std::vector<std::string>{"Kept", "Also kept"}));
  EXPECT_TRUE(Confirm->Requests.empty());
}

}  // namespace
