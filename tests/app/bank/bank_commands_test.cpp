// The bank window's commands as a user meets them: the menu's enabling (opened, and by shortcut),
// Open and Save journeys through scripted file dialogs, imports of real dumps through the shipped
// import formats, and exports read back by independent readers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "app/bank/bank_window_services.h"
#include "app/controls/TCombobox2.h"
#include "app/receive/TFRec.h"
#include "core/bankfile/bank_files.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/progress.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "midi/output/EmidioutputError.h"
#include "midi/player/TMediaPlayer.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "tests/app/bank/bank_commands_support.h"

namespace {

using namespace banktest;
using BankCommandsTest = BankCommandsFixture;

void Fill(TFBank& bank, int count) {
  int k = 0;
  for (SoundNode* node = bank.SoundList.get(); node && k < count; node = node->Next.get(), ++k) {
    node->Empty = 0;
    node->Data.assign(static_cast<std::size_t>(node->BankType->SoundSize), static_cast<std::uint8_t>(k + 1));
    SetSoundName(*node, "Sound " + std::to_string(k));
  }
}

std::vector<std::string> SoundNames(const SoundNode* list, int count) {
  std::vector<std::string> names;
  for (; list && static_cast<int>(names.size()) < count; list = list->Next.get())
    names.push_back(GetSoundName(*list));
  return names;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class Ports {
 public:
  Ports(bool out, bool in) {
    GlobalSettings = std::make_unique<TGLOBAL>();
    if (out) GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
    if (in) GlobalSettings->SetMidiIn(std::make_unique<MidiInputPort>());
  }
  ~Ports() { GlobalSettings.reset(); }
};

// Each rule of the menu against what it depends on, as the menu shows it when opened.
TEST_F(BankCommandsTest, TheMenuIsEnabledByTheTable) {
  struct Case {
    const char* What;
    bool Library, Out, In, FileName, BankName;
    // Save, SaveAs, Import, Export1, DirectSend, SendMidifile, MidiIn, SCopy
    std::array<bool, 8> Enabled;
  } cases[] = {
      {"bank type, both ports, a file", false, true, true, true, true, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"library type", true, true, true, true, true, {1, 1, 0, 0, 0, 0, 0, 1}},
      {"no output port", false, false, true, true, true, {1, 1, 1, 1, 0, 1, 1, 1}},
      {"no input port", false, true, false, true, true, {1, 1, 1, 1, 1, 1, 0, 1}},
      {"no file name", false, true, true, false, true, {0, 1, 1, 1, 1, 1, 1, 1}},
      {"no bank name", false, true, true, true, false, {0, 0, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const Ports ports(c.Out, c.In);
    TFBank* bank = Open(c.Library ? Lib : Synth, "Bank", false);
    bank->SetFileName(c.FileName ? Files.File("a.bnk") : "");
    if (!c.BankName) bank->SetBankName("");
    for (TMenuItem* top : {bank->File1, bank->Midicom1, bank->Otherbanks1}) top->Click();
    const TMenuItem* items[] = {bank->Save,       bank->SaveAs,       bank->Import, bank->Export1,
                                bank->DirectSend, bank->SendMidifile, bank->MidiIn, bank->SCopy};
    for (std::size_t k = 0; k < 8; ++k)
      EXPECT_EQ(items[k]->Enabled(), c.Enabled[k]) << c.What << ": " << items[k]->Name();
    for (TMenuItem* always :
         {bank->Open, bank->AsMidifile1, bank->AsSysExfile1, bank->Help1, bank->Exit1, bank->MCopy})
      EXPECT_TRUE(always->Enabled()) << c.What << ": " << always->Name();
    bank->Close();
  }
}

TEST_F(BankCommandsTest, TheMenuHasThePartsCaptionsAndShortcuts) {
  TFBank* bank = Open(Synth, "Bank", false);
  struct Case {
    TMenuItem* Item;
    const char* Caption;
    const char* Shortcut;
  } cases[] = {
      {bank->File1, "&File", ""},
      {bank->Open, "&Open ...", "Ctrl+O"},
      {bank->Save, "&Save", "Ctrl+S"},
      {bank->SaveAs, "Save &as ...", "Ctrl+A"},
      {bank->Import, "&Import ...", "Ctrl+I"},
      {bank->Export1, "&Export ...", ""},
      {bank->AsMidifile1, "As &MIDI file", "Ctrl+M"},
      {bank->AsSysExfile1, "As Sys&Ex file", "Ctrl+E"},
      {bank->Help1, "Help", "F1"},
      {bank->Exit1, "Exit", ""},
      {bank->Midicom1, "&MIDI", ""},
      {bank->DirectSend, "&Direct send", "Ctrl+D"},
      {bank->SendMidifile, "Create &MIDI file and send", "Ctrl+M"},
      {bank->MidiIn, "MIDI &Receive", "Ctrl+R"},
      {bank->Otherbanks1, "&Copy", ""},
      {bank->SCopy, "&Single copy", "Ctrl+C"},
      {bank->MCopy, "&Multi copy", "Ctrl+U"},
      {bank->Sounds1, "&Sounds", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.Item->Caption(), c.Caption);
    EXPECT_EQ(ShortCutToText(c.Item->ShortCut()), c.Shortcut) << c.Caption;
  }
  EXPECT_EQ(bank->Export1->Parent(), bank->File1);
  EXPECT_EQ(bank->AsMidifile1->Parent(), bank->Export1);
}

// A shortcut acts on the window as it is now, also when no menu was opened since it changed.
TEST_F(BankCommandsTest, ShortcutsFollowTheStateWithoutAMenuOpened) {
  const Ports ports(true, true);
  TFBank* bank = Open(Synth, "Bank", false);
  bank->File1->Click();
  bank->SetBankType(Lib);
  auto& dialogs = Services().fileDialogs->requests;
  for (char key : {'M', 'I', 'D', 'R', 'S'}) bank->HandleShortCut(key, ssCtrl, nullptr);
  EXPECT_TRUE(Services().modal->Shown().empty()) << "no import, no receive of a library";
  EXPECT_TRUE(dialogs.empty()) << "no export of a library";
  EXPECT_TRUE(Confirm->Requests.empty()) << "no Direct send of a library";

  bank->SetBankType(Synth);
  EXPECT_TRUE(bank->HandleShortCut('M', ssCtrl, nullptr));
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "Export as MIDI file ...") << "Ctrl+M exports; it never sends";
  EXPECT_TRUE(Confirm->Requests.empty());

  // The port goes after the menu was opened: the item still shows enabled, the command refuses.
  bank->Midicom1->Click();
  GlobalSettings->SetMidiOut(nullptr);
  ASSERT_TRUE(bank->DirectSend->Enabled());
  EXPECT_TRUE(bank->HandleShortCut('D', ssCtrl, nullptr));
  EXPECT_TRUE(Confirm->Requests.empty()) << "no Direct send without an output port";
  bank->SetFileName("");
  bank->SaveClick(nullptr);
  EXPECT_EQ(dialogs.size(), 1u) << "no Save without a file name";

  bank->Sounds1Click();
  EXPECT_FALSE(bank->HandleShortCut('O', ssCtrl, nullptr)) << "the grid has no shortcuts";
  EXPECT_FALSE(bank->HandleShortCut('M', ssCtrl, nullptr));
  EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(BankCommandsTest, OpenDialogOffersEveryTypeWithTheWindowsOwnChosen) {
  Synth->DefaultFolder = "/banks/synth";
  Synth->FileExtension = "syn";
  TFBank* bank = Open(Synth, "Bank", false);
  bank->OpenClick(nullptr);  // cancelled
  const FileDialogRequest& open = LastDialog();
  EXPECT_EQ(open.title, "Open Bank / Library ...");
  EXPECT_EQ(open.initialDir, "/banks/synth");
  EXPECT_EQ(open.defaultExt, "syn");
  ASSERT_GE(open.filterIndex, 2);
  ASSERT_GE(open.filters.size(), static_cast<std::size_t>(open.filterIndex));
  EXPECT_EQ(open.filters[static_cast<std::size_t>(open.filterIndex - 1)].description.rfind("Synth", 0), 0u)
      << "the window's own type is chosen";
  EXPECT_EQ(open.filters[0].masks, std::vector<std::string>{"*.*"});
  EXPECT_TRUE(open.options.Contains(ofFileMustExist));
  EXPECT_EQ(bank->BankType, Synth) << "a cancelled dialog changes nothing";
}

// "Return" keeps the bank, its file and caption; a later Save writes the old file.
TEST_F(BankCommandsTest, OpenAnsweredReturnKeepsTheBankAndItsFile) {
  const std::string a = Files.File("a.bnk");
  const std::string b = Files.File("b.bnk");
  TFBank* bank = Open(Synth, "Mine", false);
  Fill(*bank, 3);
  ASSERT_TRUE(SaveBankFile(b, "Other", *Synth, bank->SoundList.get(), nullptr));
  Choose(a);
  bank->saveasClick(nullptr);
  const Bytes savedB = FileBytes(b);
  SetSoundName(*bank->SoundList, "Changed");
  bank->Modified = 1;
  const std::string caption = bank->Caption();

  Choose(b);
  bank->OpenClick(nullptr);  // "Bank 'Mine' not saved ..." answered "Return"
  ASSERT_EQ(Confirm->Requests.size(), 1u);
  EXPECT_EQ(bank->BankType, Synth);
  EXPECT_EQ(bank->BankFileName, a);
  EXPECT_EQ(bank->Caption(), caption);
  EXPECT_EQ(bank->Modified, 1);

  bank->SaveClick(nullptr);
  EXPECT_EQ(bank->Modified, 0);
  EXPECT_EQ(FileBytes(b), savedB) << "the file chosen for opening is not written";
  const BankReadResult read = ReadBankFile(a, {}, nullptr);
  ASSERT_TRUE(read.List);
  EXPECT_EQ(GetSoundName(*read.List), "Changed   ");
  EXPECT_FALSE(FMessage().Visible());
}

TEST_F(BankCommandsTest, SaveThenOpenGivesTheSameBankAndAFileOfAnotherTypeSwitches) {
  const std::string file = Files.File("narrow.bnk");
  TFBank* first = Open(Narrow, "Narrow bank", false);
  Fill(*first, 12);
  Choose(file);
  first->saveasClick(nullptr);
  EXPECT_EQ(LastDialog().title, "Save As ...");
  EXPECT_EQ(first->BankFileName, file);

  TFBank* second = Open(Synth, "Synth bank", false);
  Choose(file);
  second->OpenClick(nullptr);
  EXPECT_EQ(second->BankType, Narrow);
  EXPECT_EQ(second->BankName(), "Narrow bank");
  EXPECT_EQ(second->BankFileName, file);
  EXPECT_EQ(second->Modified, 0);
  EXPECT_FALSE(second->NamesVisible()) << "the grid shows the bank";
  EXPECT_EQ(SoundNames(second->SoundList.get(), 12), SoundNames(first->SoundList.get(), 12));
  for (SoundNode *a = first->SoundList.get(), *b = second->SoundList.get(); a && b;
       a = a->Next.get(), b = b->Next.get())
    EXPECT_EQ(a->Data, b->Data);
  EXPECT_TRUE(Confirm->Requests.empty());
}

// Whatever goes wrong after the bank was given up, the window holds an empty bank of its former
// type and no file name, and the error names the file.
TEST_F(BankCommandsTest, AFailedOpenLeavesAnEmptyBankOfTheFormerType) {
  TSET ghost(nullptr);
  ghost.Name = "Ghost";
  ghost.SoundSize = 16;
  ghost.SoundsPerBank = 4;
  const std::string unknown = Files.File("ghost.bnk");
  ASSERT_TRUE(SaveBankFile(unknown, "Ghost", ghost, nullptr, nullptr));
  const std::string good = Files.File("good.bnk");
  {
    TFBank* source = Open(Narrow, "Good", false);
    Fill(*source, 12);
    ASSERT_TRUE(SaveBankFile(good, "Good", *Narrow, source->SoundList.get(), nullptr));
  }
  const std::string truncated = Files.File("truncated.bnk");
  Bytes bytes = FileBytes(good);
  bytes.resize(bytes.size() / 2);
  WriteFile(truncated, bytes);
  // A file that is there but cannot be read as a whole.
  const std::string pipe = Files.File("pipe.bnk");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  struct Case {
    std::string File;
    const char* Message;  // in the question box; empty: an exception
  } cases[] = {
      {unknown, "Bank Type Ghost does not exist"},
      {truncated, "is damaged"},
      {pipe, ""},
  };
  for (const Case& c : cases) {
    TFBank* bank = Open(Synth, "Mine", false);
    Fill(*bank, 2);
    bank->SetFileName(Files.File("mine.bnk"));
    Confirm->Requests.clear();
    Choose(c.File);
    std::string error;
    try {
      bank->OpenClick(nullptr);
    } catch (const Exception& e) {
      error = e.Message();
    }
    if (*c.Message) {
      ASSERT_EQ(Confirm->Requests.size(), 1u) << c.File;
      EXPECT_NE(Confirm->Requests[0].Message.find(c.Message), std::string::npos)
          << Confirm->Requests[0].Message;
    } else {
      EXPECT_NE(error.find(c.File), std::string::npos) << error;
    }
    EXPECT_EQ(bank->BankType, Synth) << c.File;
    EXPECT_EQ(SoundsIn(bank->SoundList.get()), 0) << c.File;
    EXPECT_EQ(bank->BankFileName, "") << c.File;
    EXPECT_EQ(bank->Modified, 0) << c.File;
    EXPECT_FALSE(FMessage().Visible()) << c.File;
    bank->Close();
  }
}

TEST_F(BankCommandsTest, SaveAsOverAFileAnsweredCancelWritesNothing) {
  const std::string file = Files.File("taken.bnk");
  WriteFile(file, {1, 2, 3});
  TFBank* bank = Open(Synth, "Mine", false);
  Choose(file);
  bank->saveasClick(nullptr);
  ASSERT_EQ(Confirm->Requests.size(), 1u);
  EXPECT_EQ(Confirm->Requests[0], MakeConfirmRequest("Warning", file + " already exists ...", true, ""));
  EXPECT_EQ(FileBytes(file), (Bytes{1, 2, 3}));
  EXPECT_EQ(bank->BankFileName, "");

  Confirm->Answer = ConfirmDialog::kConfirmResult;
  Choose(file);
  bank->saveasClick(nullptr);
  EXPECT_EQ(LastDialog().fileName, file) << "the dialog shows the file chosen last";
  EXPECT_EQ(bank->BankFileName, file);
  EXPECT_TRUE(ReadBankFile(file, {}, nullptr).List);
}

TEST_F(BankCommandsTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  const std::string file = Files.File("old.bnk");
  TFBank* bank = Open(Synth, "Mine", false);
  Fill(*bank, 2);
  Choose(file);
  bank->saveasClick(nullptr);
  const Bytes old = FileBytes(file);
  SetSoundName(*bank->SoundList, "New");
  bank->Modified = 1;
  // The disk fills halfway through the new contents.
  const FileContentsWriter previous =
      SetFileContentsWriter([](const std::string& path, const std::string& bytes) {
        std::ofstream(path + ".part", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        return false;
      });
  EXPECT_THROW(bank->SaveClick(nullptr), EFCreateError);
  SetFileContentsWriter(previous);
  EXPECT_EQ(FileBytes(file), old);
  EXPECT_EQ(bank->Modified, 1);
  EXPECT_FALSE(FMessage().Visible());
}

}  // namespace

namespace {

using namespace banktest;
using BankOtherCommandsTest = BankCommandsFixture;

TEST_F(BankOtherCommandsTest, HelpReceiveCopyAndExit) {
  const Ports ports(true, true);
  TFBank* bank = Open(Synth, "Bank", false);
  bank->Help1->Click();
  ASSERT_EQ(Services().help->requests.size(), 1u);
  EXPECT_EQ(Services().help->requests[0].kind, HelpRequest::Topic);
  EXPECT_EQ(Services().help->requests[0].topic, "mBank");

  Services().modal->Answer("FRec", mrCancel);
  Services().modal->Answer("FCopyTo", mrCancel);
  bank->MidiIn->Click();
  bank->SCopy->Click();
  EXPECT_EQ(Services().modal->Shown(), (std::vector<std::string>{"FRec", "FCopyTo"}));
  EXPECT_EQ(FRec->CallingBank, bank);
  EXPECT_EQ(FRec->BankType, Synth);

  bank->Exit1->Click();
  EXPECT_FALSE(bank->Visible());
}

// A driver error on the way out and a play without an output port: the error reaches the caller,
// the progress window is hidden, and the MIDI file stays on disk.
TEST_F(BankOtherCommandsTest, SendFailuresHideTheProgressAndSayWhy) {
  const Ports ports(true, false);
  TFBank* bank = Open(Synth, "Bank", false);
  Fill(*bank, 2);
  Synth->SoundTemplate = "F0dF7";
  Synth->DataFormat = 1;
  Synth->DumpMode = 1;
  Confirm->Answer = ConfirmDialog::kConfirmResult;
  LoopbackFail(MidiCall::OutLongMsg, MMSYSERR_ERROR);
  EXPECT_THROW(bank->DirectSendClick(nullptr), EmidioutputError);
  EXPECT_FALSE(FMessage().Visible());

  static_cast<BankWindow&>(*bank).DirectSendClick();  // an edition window's "Send whole bank"
  LoopbackSettle();
  std::size_t messages = 0;
  for (const Bytes& message : LoopbackTakeWire(0)) messages += message.front() == 0xF0 ? 1 : 0;
  EXPECT_EQ(messages, 32u) << "the next send goes out whole";

  GlobalSettings->SetMidiOut(nullptr);
  const std::string file = Files.File("Pwsend.Mid");
  Choose(file);
  try {
    bank->SendMidifileClick(nullptr);
    ADD_FAILURE() << "the play cannot succeed without an output port";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("no MIDI output port"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(FMessage().Visible());
  EXPECT_GT(FileBytes(file).size(), 14u) << "the file is written";
  EXPECT_FALSE(CurrentBankWindowServices().MediaPlayer().IsOpen()) << "the player is closed";
}

}  // namespace
