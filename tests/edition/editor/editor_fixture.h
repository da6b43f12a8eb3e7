// Edition windows built from text layouts by the program's own factory, on a bank of a small
// type, with the main tool bar hosting the send timer on the fake clock and the loopback wire.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menu/TFMenu.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "edition/editor/TFEditor.h"
#include "edition/editor/edition_classes.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/streaming/component_text_reader.h"
#include "platform/os/clock.h"
#include "tests/app/menu/timed_wire.h"
#include "widget_test_support.h"

// 32 bytes of 0..127, byte 4 shown as -64..63; virtual parameter 0 (index 32) is 14 bits, byte 10 the
// high seven and byte 11 the low seven; the name is bytes 20..27.
inline std::unique_ptr<TSET> EditorTestType(const std::string& name = "Tone") {
  auto t = std::make_unique<TSET>(nullptr);
  t->Name = name;
  t->SoundSize = 32;
  t->SoundsPerBank = 4;
  t->DataFormat = 1;
  t->DumpMode = 1;
  t->MidiChannel = 2;
  t->AutoSendSound = 1;
  t->SingleSoundTemplate = "F07DdF7";
  t->NameOffset = 20;
  t->NameLength = 8;
  for (int k = 0; k < 32; ++k)
    t->ParamDefs.AddParam("", k == 4 ? -64 : 0, k == 4 ? 63 : 127, k == 4 ? 64 : 0, 7);
  TVIRTUAL v;
  v.Offset = {10, 11, -1};
  v.Bits = {7, 7, 0};
  v.Min = 0;
  v.Max = 16383;
  t->VirtualParams.Items.push_back(v);
  return t;
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEditionClasses();
    InstallEditionWindowFactory();
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    confirm = dialog.get();
    previousDialog_ = SetConfirmDialog(std::move(dialog));
    previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
    BankWindowTable.Clear();
    menu = CreateForm<TFMenu>();
    menu->Timer.SetOnTimer([m = menu] { m->TimerTimer(); });  // on the fake clock
    LoopbackInstall(LoopbackMode::Deterministic, 3, 3);
    GlobalSettings = std::make_unique<TGLOBAL>();
    GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
    BankTypes = std::make_unique<TSLIST>();
    auto owned = EditorTestType();
    type = owned.get();
    AddBankType(std::move(owned), *BankTypes);
    bank = menu->NewBankWindow();
    bank->SetBankType(type);
    sound = SoundAt(bank->SoundList, 0);
    sound->Data.assign(32, 0);
    for (int k = 0; k < 32; ++k) sound->Data[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
    sound->Empty = 0;
    bank->Modified = 0;
    wire.Take();
  }
  void TearDown() override {
    SetActiveEditor(nullptr);
    SetEditionWindowFactory(nullptr);
    DestroyApplicationForms();
    BankWindowTable.Clear();
    BankTypes.reset();
    GlobalSettings.reset();
    SetBankWindowFactory(std::move(previousFactory_));
    SetConfirmDialog(std::move(previousDialog_));
  }

  // A window of the test type from the controls' text, as the bank-type reader builds it.
  TFEditor* Build(const std::string& controls, const std::string& caption = "Tone") {
    EditionLayout layout;
    layout.Layout = ParseComponentText("object FEditor: TFEditor\n  Caption = '" + caption +
                                       "'\n  ClientWidth = 360\n  ClientHeight = 200\n" + controls + "end\n");
    layout.Caption = caption;
    BuiltEditionWindow built = BuildEditionWindow(layout, *type);
    warnings = built.Warnings;
    layout.Window = built.Window;
    type->EditionWindows.Items.push_back(std::move(layout));
    return static_cast<TFEditor*>(built.Window);
  }
  // What a bank window does when the sound is opened in Window.
  void Open(TFEditor& window, SoundNode* node = nullptr) {
    window.SetOwnerBank(bank);
    window.BindSound(node ? node : sound);
    window.SetPartOffset(0);
    window.SetGroupOffset(0);
    window.ShowEditor();
    ShowAt(window, 0, 0);
    Activate(window);
  }
  template <class T>
  T& Control(TFEditor& window, const std::string& name) {
    auto* control = dynamic_cast<T*>(window.FindComponent(name));
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  // The dumps that went out since the last call, as (time, first data byte) pairs.
  std::vector<std::uint64_t> SendTimes() {
    std::vector<std::uint64_t> times;
    for (const TimedMessage& m : wire.Take()) times.push_back(m.AtMs);
    return times;
  }

  FakeClock clock{10000};
  TimedWire wire;
  TFMenu* menu = nullptr;
  TSET* type = nullptr;
  BankWindow* bank = nullptr;
  SoundNode* sound = nullptr;
  RecordingConfirmDialog* confirm = nullptr;
  std::vector<std::string> warnings;

 private:
  std::unique_ptr<ConfirmDialog> previousDialog_;
  std::unique_ptr<BankWindowFactory> previousFactory_;
};
