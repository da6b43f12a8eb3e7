// The program as a musician meets it: ProgramMain twice in a program folder of its own, with the
// built PWUSER.INI and a PWINIT.INI that names the test instrument's JACK ports as the devices and
// an automatic snapshot; the fake clock drives the program's timers and the modal service answers
// the dialogs. A D-50 bank is received from the instrument, which answers each request with its
// message of the real dump; the first patch is edited in its two windows and goes out 400 ms after
// the last change; the bank is saved, comes back with the snapshot, is exported and sent. What the
// instrument must receive is worked out here from the dump, the D-50 chart's byte positions and the
// Roland checksum rule only; the values the window shows come from tests/data/banktypes' script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QTimer>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

#include "app/bank/TFBank.h"
#include "app/main/program_main.h"
#include "app/menu/TFMenu.h"
#include "app/receive/TFRec.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/common/confirm.h"
#include "core/settings/settings_record.h"
#include "core/sounds/sound_names.h"
#include "edition/controls/TMYCOMBO.h"
#include "edition/controls/TMYEDIT.h"
#include "edition/controls/TMYMIXER.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "edition/editor/TFEditor.h"
#include "edition/envelope/TMYENV.h"
#include "edition/envelope/TPT.h"
#include "edition/mixer/TCURSEUR.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/menus/TMenuItem.h"
#include "platform/mmsystem/backend_select.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/messages.h"
#include "tests/support/jack_instrument/jack_instrument.h"
#include "tests/support/sysex_fixtures/sysex_fixtures.h"
#include "widget_test_support.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr auto kPatience = std::chrono::seconds(60);  // a guard against a hung test only

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : ".";
}

Bytes FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The data of Roland DT1 messages (F0 41 0n 14 12 a a a data sum F7), joined.
Bytes Dt1Data(const std::vector<Bytes>& messages) {
  Bytes data;
  for (const Bytes& m : messages) data.insert(data.end(), m.begin() + 8, m.end() - 2);
  return data;
}

// Roland's rule: address and data bytes and the checksum add up to a multiple of 128.
std::uint8_t RolandChecksum(const Bytes& dt1) {
  int sum = 0;
  for (std::size_t i = 5; i + 2 < dt1.size(); ++i) sum += dt1[i];
  return static_cast<std::uint8_t>((128 - sum % 128) % 128);
}

void ShiftClick(TControl& panel) {
  SendMouse(panel, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(panel, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
}

void Type(TControl& field, const std::string& text) {
  for (char c : text) Key(field, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
}

// What the independent script reads from the first patch of the D-50 dump: parameter -> value.
std::map<std::string, std::string> ScriptValues() {
  std::map<std::string, std::string> values;
  const std::string command = "python3 '" + Env("PW_SOURCE_DIR") +
                              "/tests/data/banktypes/first_sounds.py' '" + Env("PW_SOURCE_DIR") +
                              "/../shared/fixtures/sysex'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return values;
  char line[2048];
  const std::string prefix = "Roland D-50 patches|";
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.rfind(prefix, 0) != 0) continue;
    const auto bar = text.find('|', prefix.size());
    if (bar != std::string::npos)
      values[text.substr(prefix.size(), bar - prefix.size())] = text.substr(bar + 1);
  }
  pclose(pipe);
  return values;
}

// The sound data of a bank window, slot after slot.
Bytes BankData(const TFBank& bank) {
  Bytes data;
  for (const SoundNode* n = bank.SoundList.get(); n; n = n->Next.get())
    data.insert(data.end(), n->Data.begin(), n->Data.end());
  return data;
}

// The SysEx messages of a MIDI file as midicsv reads them (its System_exclusive rows: a length and
// the bytes after F0, in decimal).
std::vector<Bytes> MidiFileSysEx(const fs::path& file) {
  std::vector<Bytes> messages;
  FILE* pipe = popen(("midicsv '" + file.string() + "'").c_str(), "r");
  if (!pipe) return messages;
  char line[8192];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    const auto at = text.find("System_exclusive,");
    if (at == std::string::npos) continue;
    std::vector<int> numbers;
    for (std::size_t i = at + 17; i < text.size();) {
      while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
      if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) break;
      std::size_t used = 0;
      numbers.push_back(std::stoi(text.substr(i), &used));
      i += used;
    }
    if (numbers.empty()) continue;
    Bytes message{0xF0};
    for (std::size_t k = 1; k < numbers.size(); ++k) message.push_back(static_cast<std::uint8_t>(numbers[k]));
    messages.push_back(message);
  }
  pclose(pipe);
  return messages;
}

// Runs the program's messages, the fake clock standing still, until Done holds.
bool PumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    DispatchPostedMessages();
    std::this_thread::yield();
  }
  return true;
}

// Lets what is under way on the wire arrive and be handled.
void Settle() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < until) {
    DispatchPostedMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Step(const char* what) {
  std::printf("journey: %s\n", what);
  std::fflush(stdout);
}

class Journey : public ::testing::Test {
 protected:
  void SetUp() override {
    instrument = JackInstrument::Connect("pwjourney-" + std::to_string(getpid()));
    if (!instrument) {
      if (JackServerExpected()) FAIL() << "JACK_DEFAULT_SERVER is set but no JACK server answers";
      GTEST_SKIP() << "no JACK server: set JACK_DEFAULT_SERVER and start jackd to run this test";
    }
    MidiSelectBackend(MidiBackendKind::Jack);
    auto system = CurrentMidiSystem();
    out = DeviceNamed(system->outputs, instrument->InputPortName());
    in = DeviceNamed(system->inputs, instrument->OutputPortName());
    ASSERT_GE(out, 0);
    ASSERT_GE(in, 0);
    folder = fs::temp_directory_path() / ("pw_journey_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(Env("PW_BIN_DIR") + "/PWUSER.INI", folder / "PWUSER.INI");
    SettingsRecord settings;
    settings.VersionText = std::string(kProgramVersionText);
    settings.OutDevice = static_cast<std::uint8_t>(out + 1);
    settings.InDevice = static_cast<std::uint8_t>(in + 1);
    settings.SnapshotFile = (folder / "JOURNEY.SNP").string();
    settings.ShowTips = 0;
    settings.LastBankType = "Roland D-50 patches";
    std::ofstream(folder / "PWINIT.INI", std::ios::binary) << FormatSettingsFile(settings);
    SetProgramDirForTests(folder.string());
    dump = SplitSysExMessages(SysExFixtureBytes("roland-d50-testbank.syx"));
  }
  void TearDown() override {
    SetProgramDirForTests(std::nullopt);
    MidiSelectBackend(MidiBackendKind::Loopback);
    if (!folder.empty()) fs::remove_all(folder);
  }

  // Runs the program, Steps taking place once its message loop runs; then Exit.
  int RunProgram(const std::function<void()>& steps) {
    QTimer::singleShot(0, [&] {
      steps();
      if (auto* menu = dynamic_cast<TFMenu*>(MainForm())) Click(*menu->Exit);
    });
    const char* args[] = {"pwapp", nullptr};
    return ProgramMain(1, const_cast<char**>(args));
  }

  // The D-50's DT1 messages at the instrument: none 399 ms from now, all seven at 400 ms.
  std::vector<Bytes> PatchSent400msLater(FakeClock& clock) {
    const char* dt1 = "F0410c1412";
    clock.Advance(399);
    Settle();
    EXPECT_EQ(instrument->CountReceived(dt1), 0u) << "nothing before 400 ms";
    clock.Advance(1);
    EXPECT_TRUE(PumpUntil([&] { return instrument->CountReceived(dt1) >= 7; }));
    Settle();
    std::vector<Bytes> sent;
    for (const Bytes& m : instrument->ReceivedMessages())
      if (MatchesPattern(dt1, m)) sent.push_back(m);
    return sent;
  }

  std::unique_ptr<JackInstrument> instrument;
  int out = -1, in = -1;
  fs::path folder;
  std::vector<Bytes> dump;
};

TEST_F(Journey, ReceiveAD50BankAndEditAPatchThroughJack) {
  ASSERT_EQ(dump.size(), 448u);
  const Bytes bankData = Dt1Data(dump);
  const Bytes firstPatch(bankData.begin(), bankData.begin() + 448);
  FakeClock clock;
  const fs::path saved = folder / "JOURNEY.BNK";
  Bytes edited;

  const int exit = RunProgram([&] {
    Step("1. a new D-50 bank, MIDI Receive");
    auto* menu = dynamic_cast<TFMenu*>(MainForm());
    ASSERT_NE(menu, nullptr);
    Click(*menu->Tobank);
    auto* bank = dynamic_cast<TFBank*>(BankWindowTable[1]);
    ASSERT_NE(bank, nullptr);
    Activate(*bank);
    ASSERT_NE(bank->BankType, nullptr);
    ASSERT_EQ(bank->BankType->Name, "Roland D-50 patches");
    std::vector<InstrumentStep> answers;
    for (const Bytes& message : dump)  // RQ1 of the message's address, 64 bytes
      answers.push_back(
          {"F0410c1411" + HexPairs({message[5], message[6], message[7]}) + "000040", {message}});
    instrument->Play(answers);
    bool created = false;
    Services().modal->OnModal([&](TForm& form) {
      auto* receive = dynamic_cast<TFRec*>(&form);
      if (!receive) {
        form.SetModalResult(ConfirmDialog::kConfirmResult);
        return;
      }
      Click(*receive->SendRQ1);
      ASSERT_TRUE(PumpUntil([&] { return receive->Create->Visible(); }))
          << instrument->StepsPlayed() << " steps played";
      EXPECT_EQ(receive->Ok->Caption(), "448");
      Click(*receive->Create);
      created = true;
    });
    bank->MidiIn->Click();
    ASSERT_TRUE(created);
    auto* received = dynamic_cast<TFBank*>(BankWindowTable[2]);
    ASSERT_NE(received, nullptr) << "the new bank";
    int sounds = 0;
    for (SoundNode* n = received->SoundList.get(); n; n = n->Next.get()) {
      EXPECT_EQ(n->Data, Bytes(bankData.begin() + sounds * 448, bankData.begin() + (sounds + 1) * 448));
      ++sounds;
    }
    EXPECT_EQ(sounds, 64);
    EXPECT_EQ(GetSoundName(*received->SoundList), "Fantasia          ");

    Step("2. Shift-click the first patch; 400 ms later it goes out");
    Activate(*received);
    instrument->ClearReceived();
    TPanel& panel = *received->Panels[0];
    ShiftClick(panel);
    auto* patch = static_cast<TFEditor*>(received->BankType->EditionWindows.Items.at(0).Window);
    ASSERT_NE(patch, nullptr);
    EXPECT_TRUE(patch->Visible());
    auto* name = dynamic_cast<TMYEDIT*>(patch->FindComponent("PatchName"));
    ASSERT_NE(name, nullptr);
    const std::map<std::string, std::string> script = ScriptValues();
    ASSERT_FALSE(script.empty()) << "first_sounds.py printed nothing";
    EXPECT_EQ(name->Text(), script.at("PatchName"));
    for (const char* field : {"SplitPoint", "ChaseLevel", "ChaseTime", "ReverbType", "ReverbBalance"})
      EXPECT_EQ(dynamic_cast<TMYNUMEDIT&>(*patch->FindComponent(field)).Text(), script.at(field)) << field;
    for (const char* list : {"KeyMode", "ChaseMode", "OutputMode"})  // items 0000, 0001, ... in order
      EXPECT_EQ(std::to_string(dynamic_cast<TMYCOMBO&>(*patch->FindComponent(list)).ItemIndex()),
                script.at(list))
          << list;
    if (auto shot = SaveFormScreenshot(*patch, "journey_d50_patch"))
      std::printf("screenshot: %s\n", shot->c_str());
    std::vector<Bytes> sent = PatchSent400msLater(clock);
    EXPECT_EQ(sent.size(), 7u);
    EXPECT_EQ(Dt1Data(sent), firstPatch) << "the unchanged patch";

    Step("3. a number, a name, a list item; a fader and an envelope point in the partial window");
    Bytes expected = firstPatch;
    SoundNode& sound = *received->SoundList;
    auto* chaseLevel = dynamic_cast<TMYNUMEDIT*>(patch->FindComponent("ChaseLevel"));
    ASSERT_NE(chaseLevel, nullptr);
    chaseLevel->SetFocus();
    chaseLevel->SetText("");
    Type(*chaseLevel, "42");
    expected[419] = 42;
    name->SetFocus();
    name->SetText("");
    Type(*name, "JOURNEY");
    const std::string codes = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890-";
    const std::string newName = "JOURNEY";
    for (std::size_t i = 0; i < 18; ++i)
      expected[384 + i] = static_cast<std::uint8_t>(i < newName.size() ? codes.find(newName[i]) : 0);
    auto* keyMode = dynamic_cast<TMYCOMBO*>(patch->FindComponent("KeyMode"));
    ASSERT_NE(keyMode, nullptr);
    keyMode->SetFocus();
    Key(*keyMode, Qt::Key_Down);
    expected[402] = static_cast<std::uint8_t>(firstPatch[402] + 1);
    auto* link = dynamic_cast<TControl*>(patch->FindComponent("GoToUpper1"));
    ASSERT_NE(link, nullptr);
    Click(*link);
    auto* partial = static_cast<TFEditor*>(received->BankType->EditionWindows.Items.at(1).Window);
    ASSERT_TRUE(partial->Visible()) << "the link opens the partial window";
    Activate(*partial);
    auto* faders = dynamic_cast<TMYMIXER*>(partial->FindComponent("PartialFaders"));
    ASSERT_NE(faders, nullptr);
    TCURSEUR& knob = *faders->Fader(0)->Knob();
    SendMouse(knob, QEvent::MouseButtonPress, {5, 2}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(knob, QEvent::MouseMove, {5, -8}, Qt::NoButton, Qt::LeftButton);
    SendMouse(knob, QEvent::MouseButtonRelease, {5, -8}, Qt::LeftButton, Qt::NoButton);
    EXPECT_NE(sound.Data[13], firstPatch[13]) << "the TVF cutoff fader moved";
    expected[13] = sound.Data[13];
    auto* envelope = dynamic_cast<TMYENV*>(partial->FindComponent("TVFEnvelope"));
    ASSERT_NE(envelope, nullptr);
    TPT& point = *envelope->Marker(2);
    SendMouse(point, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(point, QEvent::MouseMove, {13, -7}, Qt::NoButton, Qt::LeftButton);
    SendMouse(point, QEvent::MouseButtonRelease, {13, -7}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(sound.Data[23] != firstPatch[23] || sound.Data[28] != firstPatch[28])
        << "the TVF envelope's second point moved";
    expected[23] = sound.Data[23];
    expected[28] = sound.Data[28];
    if (auto shot = SaveFormScreenshot(*partial, "journey_d50_partial"))
      std::printf("screenshot: %s\n", shot->c_str());

    Step("4. nothing 399 ms after the last change; at 400 ms the edited patch in seven DT1 messages");
    EXPECT_EQ(Bytes(sound.Data.begin(), sound.Data.end()), expected) << "the edits reached the sound";
    Settle();
    instrument->ClearReceived();
    sent = PatchSent400msLater(clock);
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(Dt1Data(sent), expected) << "the patch with the edits";
    for (const Bytes& m : sent) EXPECT_EQ(m[m.size() - 2], RolandChecksum(m)) << "the checksum";

    Step("5. Save as, then Exit");
    Services().fileDialogs->Push(FileDialogAnswer{saved.string(), 1});
    received->SaveAs->Click();
    EXPECT_EQ(received->Modified, 0);
    bank->Modified = 0;
    edited = expected;
  });
  EXPECT_EQ(exit, 0);
  EXPECT_TRUE(fs::exists(folder / "JOURNEY.SNP")) << "the snapshot is written";
  ASSERT_TRUE(fs::exists(saved));
  ASSERT_EQ(edited.size(), 448u);

  // The bank as it should be now: the dump with the first patch edited, the checksums by the rule.
  std::vector<Bytes> bankMessages = dump;
  for (std::size_t m = 0; m < 7; ++m) {
    std::copy_n(edited.begin() + static_cast<std::ptrdiff_t>(m * 64), 64, bankMessages[m].begin() + 8);
    bankMessages[m][bankMessages[m].size() - 2] = RolandChecksum(bankMessages[m]);
  }
  Bytes bankBytes;
  for (const Bytes& m : bankMessages) bankBytes.insert(bankBytes.end(), m.begin(), m.end());
  const Bytes editedBank = Dt1Data(bankMessages);

  const int again = RunProgram([&] {
    Step("6. start again: the snapshot brings the bank back, the patch reopens with its edits");
    TFBank* restored = nullptr;
    for (int slot = 1; slot <= kBankWindowSlots; ++slot)
      if (auto* b = dynamic_cast<TFBank*>(BankWindowTable[slot]);
          b && b->SoundList && b->SoundList->HasData())
        restored = b;
    ASSERT_NE(restored, nullptr) << "the received bank is back";
    EXPECT_EQ(BankData(*restored), editedBank);
    Activate(*restored);
    TPanel& panel = *restored->Panels[0];
    ShiftClick(panel);
    auto* patch = static_cast<TFEditor*>(restored->BankType->EditionWindows.Items.at(0).Window);
    ASSERT_TRUE(patch->Visible());
    EXPECT_EQ(dynamic_cast<TMYEDIT*>(patch->FindComponent("PatchName"))->Text(), "JOURNEY           ");
    EXPECT_EQ(dynamic_cast<TMYNUMEDIT*>(patch->FindComponent("ChaseLevel"))->Text(), "42");
    patch->CloseEditor();
    Activate(*restored);
    auto* menu = dynamic_cast<TFMenu*>(MainForm());
    std::vector<BankWindow*> before;
    for (int slot = 1; slot <= kBankWindowSlots; ++slot) before.push_back(BankWindowTable[slot]);
    Click(*menu->Tobank);
    TFBank* beside = nullptr;
    for (int slot = 1; slot <= kBankWindowSlots; ++slot)
      if (BankWindowTable[slot] &&
          std::find(before.begin(), before.end(), BankWindowTable[slot]) == before.end())
        beside = dynamic_cast<TFBank*>(BankWindowTable[slot]);
    ASSERT_NE(beside, nullptr);
    Activate(*beside);
    Services().fileDialogs->Push(FileDialogAnswer{saved.string(), 1});
    beside->Open->Click();
    EXPECT_EQ(BankData(*beside), editedBank) << "the saved file holds the same bank";
    beside->Modified = 0;

    Step("7. export .syx and .mid");
    Activate(*restored);
    Services().fileDialogs->Push(FileDialogAnswer{(folder / "JOURNEY.SYX").string(), 1});
    restored->AsSysExfile1->Click();
    EXPECT_EQ(FileBytes(folder / "JOURNEY.SYX"), bankBytes);
    Services().fileDialogs->Push(FileDialogAnswer{(folder / "JOURNEY.MID").string(), 1});
    restored->AsMidifile1->Click();
    EXPECT_EQ(MidiFileSysEx(folder / "JOURNEY.MID"), bankMessages) << "midicsv reads the same SysEx";

    Step("8. MIDI send: the instrument receives the 448 messages");
    Settle();
    instrument->ClearReceived();
    restored->DirectSend->Click();
    ASSERT_TRUE(PumpUntil([&] { return instrument->ReceivedMessages().size() >= 448; }));
    Settle();
    EXPECT_EQ(instrument->ReceivedMessages(), bankMessages);
    restored->Modified = 0;
  });
  EXPECT_EQ(again, 0);
}

}  // namespace
