// The Global parameters window on the loopback MIDI system.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/controls/TCombobox2.h"
#include "app/dialogs/TFHint.h"
#include "app/global/TFInfos.h"
#include "core/bankfile/snapshot.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/settings_file.h"
#include "core/startup/new_bank_window.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TOutline.h"
#include "platform/classlib/controls/TRadioButton.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/controls/TTabbedNotebook.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/mmsystem/loopback.h"
#include "platform/os/files.h"
#include "platform/os/messages.h"
#include "tests/platform/os/os_test_folder.h"
#include "widget_test_support.h"

namespace {

using Wire = std::vector<std::vector<std::uint8_t>>;

// Three loopback devices each way, the ports open on device 0, the audition sequence loaded.
class InfosFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(3, 3); }
  void TearDown() override {
    AuditionSequence().Stop();
    GlobalSettings.reset();
    BankTypes.reset();
    BankWindowTable.Clear();
  }
  void Start(unsigned outputs, unsigned inputs) {
    LoopbackInstall(LoopbackMode::Deterministic, outputs, inputs);
    InstallMidiPortComponents();
    GlobalSettings = std::make_unique<TGLOBAL>();
    SystemMidiPorts ports;
    PlainSettingsWindows windows;
    LoadSettings("no such settings file", *GlobalSettings, windows, ports);
    LoadAuditionSequence(*GlobalSettings);
    LoopbackTakeWire(0);
  }
  // A bank type of 4-byte sounds in a new bank-type list (made on first use).
  static TSET* AddBankType(const std::string& name, std::int16_t sounds) {
    if (!BankTypes) BankTypes = std::make_unique<TSLIST>();
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = name;
    type->SoundSize = 4;
    type->SoundsPerBank = sounds;
    TSET* added = type.get();
    BankTypes->Add(std::move(type));
    return added;
  }
  static Wire SentOn(unsigned device) {
    LoopbackSettle();
    return LoopbackTakeWire(device);
  }
  static void Receive(std::vector<std::uint8_t> bytes) {
    LoopbackInject(GlobalSettings->InDeviceIndex, std::move(bytes), LoopbackClock());
    LoopbackSettle();
    DispatchPostedMessages();
  }
};

TEST_F(InfosFixture, LooksAsDesignedAndOpensOnTheMidiPage) {
  auto* form = CreateForm<TFInfos>();
  EXPECT_EQ(FInfos, form);
  EXPECT_EQ(form->Caption(), "Global parameters");
  EXPECT_EQ(form->HelpContext(), 10);
  EXPECT_EQ(form->ClientWidth(), 533);
  EXPECT_EQ(form->ClientHeight(), 247);
  EXPECT_EQ(form->BorderIcons(), 0);
  ASSERT_EQ(form->Notebook->PageCount(), 5);
  EXPECT_EQ(form->Notebook->ActivePage(), "&Midi");
  EXPECT_EQ(form->Notebook->Page(0)->Caption(), "&User Memory");
  EXPECT_EQ(form->Notebook->Page(4)->Caption(), "Hel&p ...");
  EXPECT_EQ(form->Outline1->ItemSeparator(), "\\");
  EXPECT_TRUE(form->English->Checked());
  EXPECT_TRUE(form->SendNote->Checked());
  EXPECT_EQ(form->Channel->Items().Count(), 16);
  EXPECT_EQ(form->Channel->ItemIndex(), 0);
  EXPECT_EQ(form->OpenDialog1->Filter, "Snapshot files (*.snp)|*.snp|All Files (*.*)|*.*");
  EXPECT_EQ(form->SaveDialog1->DefaultExt, "snp");
}

TEST_F(InfosFixture, AtMostSixteenDevicesAreListed) {
  Start(20, 17);
  auto* form = CreateForm<TFInfos>();
  EXPECT_EQ(form->OutDevice->Items().Count(), 16);
  EXPECT_EQ(form->InDevice->Items().Count(), 16);
}

TEST_F(InfosFixture, ActivationMovesThePortsBackToTheGlobalDevices) {
  auto* form = CreateForm<TFInfos>();
  GlobalSettings->OutDeviceIndex = 2;
  GlobalSettings->InDeviceIndex = 1;
  OutputOf(*GlobalSettings)->SetDeviceID(0);  // a bank type's own device, left there by a sender
  ShowAt(*form, 0, 0);
  EXPECT_EQ(OutputOf(*GlobalSettings)->DeviceID(), 2);
  EXPECT_EQ(InputOf(*GlobalSettings)->DeviceID(), 1);
  EXPECT_EQ(form->OutDevice->ItemIndex(), 2);
  EXPECT_EQ(form->DevListOut->Items().Count(), 3);
  EXPECT_EQ(form->DevListOut->Items().Strings(0), " Product Id : ???");
  EXPECT_EQ(form->DevListOut->Items().Strings(2), " Device type : Midi hardware port");
  EXPECT_EQ(form->DevListIn->Items().Count(), 2);
  EXPECT_TRUE(form->Test->Visible());
  EXPECT_TRUE(form->ShowLog->Visible());
  EXPECT_FALSE(form->SeqGroup->Visible()) << "one note is the audition";
  EXPECT_FALSE(form->Save->Visible()) << "no bank window is open";
}

TEST_F(InfosFixture, ChoosingADeviceMovesThePortAndTheGlobalNumber) {
  auto* form = CreateForm<TFInfos>();
  ShowAt(*form, 0, 0);
  form->OutDevice->SetItemIndex(1);
  form->OutDeviceChange(form->OutDevice);
  EXPECT_EQ(GlobalSettings->OutDeviceIndex, 1);
  EXPECT_EQ(OutputOf(*GlobalSettings)->DeviceID(), 1);
  form->InDevice->SetItemIndex(2);
  form->InDeviceChange(form->InDevice);
  EXPECT_EQ(GlobalSettings->InDeviceIndex, 2);
  EXPECT_EQ(InputOf(*GlobalSettings)->DeviceID(), 2);
}

TEST_F(InfosFixture, TheTestNoteAndNotesOffGoToTheGlobalDevice) {
  auto* form = CreateForm<TFInfos>();
  ShowAt(*form, 0, 0);
  GlobalSettings->OutDeviceIndex = 1;
  form->TestClick(form->Test);
  EXPECT_EQ(form->Test->Caption(), "&Note off");
  form->TestClick(form->Test);
  EXPECT_EQ(form->Test->Caption(), "&Note on");
  form->Channel->SetItemIndex(2);
  form->NotesOffClick(form->NotesOff);
  EXPECT_EQ(SentOn(1), (Wire{{0x90, 0x45, 0x7F}, {0x80, 0x45, 0x00}, {0xB2, 0x7B, 0x00}}));
  EXPECT_EQ(OutputOf(*GlobalSettings)->DeviceID(), 1);
}

TEST_F(InfosFixture, RecordingEndsWhenTheSequenceIsFull) {
  auto* form = CreateForm<TFInfos>();
  ShowAt(*form, 0, 0);
  form->SendRec->SetChecked(true);
  EXPECT_EQ(GlobalSettings->UseSequence, 1);
  EXPECT_TRUE(form->SeqGroup->Visible());
  form->SendRecordClick(form->SendRecord);
  EXPECT_EQ(form->SendRecord->Caption(), "&Stop !");
  EXPECT_FALSE(form->Play->Visible());
  EXPECT_TRUE(InputOf(*GlobalSettings)->ShortInputEnabled);
  for (int i = 0; i < TSEQ::kMaxEvents - 1; ++i) Receive({0x90, 60, 100});
  EXPECT_EQ(form->SendRecord->Caption(), "&Stop !");
  Receive({0x80, 60, 0});
  EXPECT_EQ(AuditionSequence().Count(), TSEQ::kMaxEvents);
  EXPECT_EQ(form->SendRecord->Caption(), "&Record") << "the full notice ends the recording";
  EXPECT_EQ(form->Play->Caption(), "&Play");
  EXPECT_TRUE(form->Play->Visible());
  EXPECT_FALSE(InputOf(*GlobalSettings)->ShortInputEnabled);
}

TEST_F(InfosFixture, ClosingStopsARecordingAndAPlayback) {
  auto* form = CreateForm<TFInfos>();
  ShowAt(*form, 0, 0);
  form->SendRecordClick(form->SendRecord);
  Receive({0x90, 60, 100});
  Receive({0x80, 60, 0});
  form->Close();
  EXPECT_EQ(form->SendRecord->Caption(), "&Record");
  EXPECT_FALSE(InputOf(*GlobalSettings)->ShortInputEnabled);

  ShowAt(*form, 0, 0);
  form->PlayClick(form->Play);
  EXPECT_EQ(form->Play->Caption(), "&Stop !");
  EXPECT_TRUE(AuditionSequence().Playing());
  form->Close();
  EXPECT_EQ(form->Play->Caption(), "&Play");
  EXPECT_FALSE(AuditionSequence().Playing());
}

TEST_F(InfosFixture, ChangingTheInputDeviceStopsARecordingFirst) {
  auto* form = CreateForm<TFInfos>();
  ShowAt(*form, 0, 0);
  form->SendRecordClick(form->SendRecord);
  Receive({0x90, 60, 100});
  form->InDevice->SetItemIndex(1);
  form->InDeviceChange(form->InDevice);
  EXPECT_EQ(form->SendRecord->Caption(), "&Record");
  EXPECT_FALSE(InputOf(*GlobalSettings)->ShortInputEnabled);
  EXPECT_EQ(InputOf(*GlobalSettings)->DeviceID(), 1);
  const int recorded = AuditionSequence().Count();
  Receive({0x90, 62, 100});
  EXPECT_EQ(AuditionSequence().Count(), recorded) << "the other device records nothing";
}

TEST_F(InfosFixture, SuppressLeavesNoSnapshotToSave) {
  TestFolder folder;
  const std::string snapshot = folder.File("auto.snp");
  auto* form = CreateForm<TFInfos>();
  Services().fileDialogs->Push(FileDialogAnswer{snapshot, 1});
  form->SetbuttonClick(form->Setbutton);
  EXPECT_EQ(GlobalSettings->SnapshotFile, snapshot);
  EXPECT_EQ(form->AutoSnap->Caption(), snapshot);
  form->SuppressClick(form->Suppress);
  EXPECT_EQ(GlobalSettings->SnapshotFile, "");
  EXPECT_EQ(form->AutoSnap->Caption(), "No auto snapshot");

  ASSERT_EQ(TakeFreeBankSlot(), 1);
  BankWindowTable[1]->SetBankType(AddBankType("Alpha", 2));
  EXPECT_TRUE(CloseBankWindowsForExit()) << "the main window's Exit";
  EXPECT_FALSE(FileExists(snapshot)) << "no snapshot is saved";
}

TEST_F(InfosFixture, ARefusedBankWindowStopsTheRestore) {
  TSET* alpha = AddBankType("Alpha", 2);
  ASSERT_EQ(TakeFreeBankSlot(), 1);
  BankWindow* open = BankWindowTable[1];
  open->SetBankType(alpha);
  open->SetBankName("Keep");
  open->Modified = 1;
  TestFolder folder;
  const std::string snapshot = folder.File("two.snp");
  SaveSnapshot(snapshot);

  auto previous = SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());  // answers "Return"
  auto* form = CreateForm<TFInfos>();
  Services().fileDialogs->Push(FileDialogAnswer{snapshot, 1});
  ShowAt(*form, 0, 0);
  EXPECT_TRUE(form->Save->Visible());
  form->RestoreClick(form->Restore);
  EXPECT_EQ(BankWindowTable[1], open) << "the window stayed open";
  EXPECT_EQ(BankWindowTable[2], nullptr) << "and nothing was loaded";
  EXPECT_FALSE(form->Visible());
  SetConfirmDialog(std::move(previous));
}

TEST_F(InfosFixture, TheHelpPageSetsLanguageTipsAndHints) {
  TestFolder folder;
  SetProgramDirForTests(folder.Path());
  auto* hint = CreateForm<TFHint>();
  auto* form = CreateForm<TFInfos>();
  ShowAt(*form, 0, 0);
  EXPECT_TRUE(form->showbnk->Checked());
  form->Francais->SetChecked(true);
  EXPECT_FALSE(form->English->Checked());
  EXPECT_FALSE(form->IsEnglish());
  EXPECT_EQ(Application->HelpFile, folder.Path() + "/FRENCH.HLP");
  form->SetEnglish(true);
  EXPECT_FALSE(form->Francais->Checked());
  EXPECT_EQ(Application->HelpFile, folder.Path() + "/ENGLISH.HLP");
  form->showtip->SetChecked(false);
  EXPECT_EQ(GlobalSettings->ShowTips, 0);
  form->showbnk->SetChecked(false);
  EXPECT_EQ(hint->HideBankHelp, 1);
  form->showedt->SetChecked(false);
  EXPECT_EQ(hint->HideEditionHelp, 1);
  form->MainHelpClick(form->MainHelp);
  form->HelpClick(form->Help);
  ASSERT_EQ(Services().help->requests.size(), 2u);
  EXPECT_EQ(Services().help->requests[0].topic, "mSomm");
  EXPECT_EQ(Services().help->requests[1].topic, "mOptions");
  SetProgramDirForTests(std::nullopt);
}

TEST_F(InfosFixture, LoadListsTypesBanksAndSounds) {
  TSET* alpha = AddBankType("Alpha", 2);
  TakeFreeBankSlot();
  BankWindowTable[1]->SetBankType(alpha);
  BankWindowTable[1]->SetBankName("Brass");
  BankWindowTable[1]->ShowWindow();
  auto* form = CreateForm<TFInfos>();
  form->LoadClick(form->Load);
  ASSERT_EQ(form->Outline1->ItemCount(), 4);
  EXPECT_EQ(form->Outline1->Items(1)->Text(), "Alpha");
  EXPECT_EQ(form->Outline1->Items(2)->Level(), 2);
  EXPECT_EQ(form->Outline1->Items(2)->Text().rfind("Brass (", 0), 0u);
  EXPECT_EQ(form->Outline1->Items(3)->Level(), 3);
  form->Close();
  EXPECT_EQ(form->Outline1->ItemCount(), 0) << "closing empties the outline";
}

TEST_F(InfosFixture, Screenshots) {
  AddBankType("Roland D-50", 3);
  TSET* dx7 = AddBankType("Yamaha DX7", 3);
  TakeFreeBankSlot();
  BankWindowTable[1]->SetBankType(dx7);
  BankWindowTable[1]->SetBankName("Brass");
  BankWindowTable[1]->ShowWindow();
  CreateForm<TFHint>();
  auto* form = CreateForm<TFInfos>();
  form->LoadClick(form->Load);
  form->Outline1->FullExpand();
  form->SendRec->SetChecked(true);
  GlobalSettings->UseSequence = 1;
  GlobalSettings->SnapshotFile = "/home/music/auto.snp";
  ShowAt(*form, 0, 0);
  const char* names[] = {"infos_user_memory", "infos_snapshots", "infos_midi", "infos_sequence",
                         "infos_help"};
  for (int page = 0; page < 5; ++page) {
    form->Notebook->SetPageIndex(page);
    if (auto path = SaveFormScreenshot(*form, names[page])) std::printf("screenshot: %s\n", path->c_str());
  }
  EXPECT_FALSE(GrabForm(*form).isNull());
}

}  // namespace
