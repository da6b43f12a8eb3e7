// How late an edited sound reaches the instrument: the D-50 patch window open on the real clock, one
// of its fields changed, and the time until the last byte of the patch's seven messages arrives at
// the test instrument through JACK, less the 400 ms the program waits after the last change. The
// ratio is the whole wait over those 400 ms. Needs a JACK server (bench/run starts one).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/menu/TFMenu.h"
#include "bench/edition/offscreen_app.h"
#include "bench/support/ratio.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "edition/editor/TFEditor.h"
#include "edition/editor/edition_classes.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"
#include "platform/mmsystem/backend_select.h"
#include "platform/os/messages.h"
#include "tests/support/jack_instrument/jack_instrument.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the program's events and messages until Done holds or ten seconds have passed.
template <class Done>
bool PumpUntil(Done done) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    QCoreApplication::processEvents();
    DispatchPostedMessages();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

constexpr const char* kPatchMessage = "F0410c1412";

void BM_AutoSendThroughJack(benchmark::State& state) {
  OffscreenApp();
  auto instrument = JackInstrument::Connect("pwautosend");
  if (!instrument) {
    state.SkipWithError("no JACK server");
    return;
  }
  MidiSelectBackend(MidiBackendKind::Jack);
  const int device = DeviceNamed(CurrentMidiSystem()->outputs, instrument->InputPortName());
  RegisterEditionClasses();
  InstallEditionWindowFactory();
  auto previousFactory = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
  BankWindowTable.Clear();
  BankTypes = std::make_unique<TSLIST>();
  const char* bin = std::getenv("PW_BIN_DIR");
  LoadBankTypes(std::string(bin ? bin : ".") + "/PWUSER.INI", *BankTypes);
  GlobalSettings = std::make_unique<TGLOBAL>();
  GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
  GlobalSettings->OutDeviceIndex = static_cast<std::uint16_t>(std::max(device, 0));
  GlobalSettings->OutPort()->SetDevice(GlobalSettings->OutDeviceIndex);
  TSET* type = FindBankType("Roland D-50 patches", *BankTypes);
  auto* menu = CreateForm<TFMenu>();
  menu->Timer.SetOnTimer([menu] { menu->TimerTimer(); });
  TFEditor* patch = type && !type->EditionWindows.Items.empty()
                        ? static_cast<TFEditor*>(type->EditionWindows.Items.at(0).Window)
                        : nullptr;
  auto* field = patch ? dynamic_cast<TMYNUMEDIT*>(patch->FindComponent("ChaseLevel")) : nullptr;
  if (device < 0 || !field) {
    state.SkipWithError("no D-50 patch window or no instrument port");
  } else {
    BankWindow* bank = menu->NewBankWindow();
    bank->SetBankType(type);
    SoundNode* sound = SoundAt(bank->SoundList, 0);
    sound->Data.assign(static_cast<std::size_t>(type->SoundSize), 0);
    sound->Empty = 0;
    patch->SetOwnerBank(bank);
    patch->BindSound(sound);
    patch->ShowEditor();
    QApplication::setActiveWindow(patch->Widget());
    Screen().Activate(patch);
    // The activation sends the sound once; the runs start from a quiet wire.
    PumpUntil([&] { return instrument->CountReceived(kPatchMessage) >= 7; });
    double late = 0;
    int value = 0;
    for (auto _ : state) {
      instrument->ClearReceived();
      field->SetText(std::to_string(++value % 100));
      const auto changed = Clock::now();
      if (!PumpUntil([&] { return instrument->CountReceived(kPatchMessage) >= 7; })) {
        state.SkipWithError("the patch did not arrive");
        break;
      }
      late += std::chrono::duration<double>(instrument->LastReceiveTime() - changed).count() - 0.4;
    }
    const double mean =
        late / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["latency_ms"] = mean * 1000;
    ReportRatio(state, (mean + 0.4) / 0.4);
    patch->BindSound(nullptr);
  }
  DestroyApplicationForms();
  BankWindowTable.Clear();
  GlobalSettings.reset();
  BankTypes.reset();
  SetBankWindowFactory(std::move(previousFactory));
  MidiSelectBackend(MidiBackendKind::Loopback);
}
BENCHMARK(BM_AutoSendThroughJack)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
