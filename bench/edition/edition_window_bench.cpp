// The shipped edition windows on the offscreen platform. The largest one (the most controls, over
// every shipped type) opened with a sound bound: shown, activated (which refreshes every control)
// and painted; and a full refresh of its controls alone. Each is a ratio to showing, activating and
// painting an empty form, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/edition/offscreen_app.h"
#include "bench/support/ratio.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/sounds/SoundNode.h"
#include "edition/editor/TFEditor.h"
#include "edition/editor/edition_classes.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"

namespace {

std::string ShippedFile() {
  const char* bin = std::getenv("PW_BIN_DIR");
  return std::string(bin ? bin : ".") + "/PWUSER.INI";
}

// The shipped bank types with their windows built, and the largest window with a sound bound.
struct Shipped {
  Shipped() {
    OffscreenApp();
    RegisterEditionClasses();
    InstallEditionWindowFactory();
    Loaded = LoadBankTypes(ShippedFile(), Types).FileFound;
    for (int i = 0; i < Types.Count(); ++i)
      for (const EditionLayout& layout : Types.Objects(i)->EditionWindows.Items) {
        auto* window = static_cast<TFEditor*>(layout.Window);
        if (window && (!Largest || window->ComponentCount() > Largest->ComponentCount())) {
          Largest = window;
          Type = Types.Objects(i);
        }
      }
    if (!Largest) return;
    Sound.BankType = Type;
    Sound.Data.assign(static_cast<std::size_t>(Type->SoundSize), 0);
    Sound.Empty = 0;
    Largest->BindSound(&Sound);
    Empty = CreateForm<TForm>();
  }
  ~Shipped() {
    if (Largest) Largest->BindSound(nullptr);
    DestroyApplicationForms();
  }
  TSLIST Types;
  bool Loaded = false;
  TSET* Type = nullptr;
  TFEditor* Largest = nullptr;
  TForm* Empty = nullptr;
  SoundNode Sound;
};

// Shows, activates and paints Form, then hides it again.
void Open(TForm& form) {
  form.Show();
  QApplication::setActiveWindow(form.Widget());
  Screen().Activate(&form);
  form.Repaint();
  form.Hide();
}

constexpr benchmark::IterationCount kBaseline = 200;

void BM_OpenTheLargestEditionWindow(benchmark::State& state) {
  Shipped shipped;
  if (!shipped.Loaded || !shipped.Largest) {
    state.SkipWithError(("no edition window in " + ShippedFile()).c_str());
    return;
  }
  const double empty = SecondsOf(kBaseline, [&] { Open(*shipped.Empty); }) / kBaseline;
  double seconds = 0;
  for (auto _ : state) seconds += SecondsOf(1, [&] { Open(*shipped.Largest); });
  ReportRatio(state, seconds / static_cast<double>(state.iterations()) / empty);
  state.counters["controls"] = shipped.Largest->ComponentCount();
  state.SetLabel(shipped.Largest->Caption());
}
BENCHMARK(BM_OpenTheLargestEditionWindow)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_RefreshTheLargestEditionWindow(benchmark::State& state) {
  Shipped shipped;
  if (!shipped.Loaded || !shipped.Largest) {
    state.SkipWithError(("no edition window in " + ShippedFile()).c_str());
    return;
  }
  const double empty = SecondsOf(kBaseline, [&] { Open(*shipped.Empty); }) / kBaseline;
  shipped.Largest->Show();
  double seconds = 0;
  for (auto _ : state) seconds += SecondsOf(1, [&] { shipped.Largest->RefreshControls(); });
  shipped.Largest->Hide();
  ReportRatio(state, seconds / static_cast<double>(state.iterations()) / empty);
  state.counters["controls"] = shipped.Largest->ComponentCount();
  state.SetLabel(shipped.Largest->Caption());
}
BENCHMARK(BM_RefreshTheLargestEditionWindow)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
