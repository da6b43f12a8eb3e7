// The bank window's grid on the offscreen platform. A 1024-sound bank opened, scrolled through
// every position and redrawn, against a one-sound bank opened and redrawn (x_one_sound); 1,000
// drag moves across two 1024-sound windows against the same over two small ones (x_small). The
// ratios are taken in one run; the absolute times depend on the machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <memory>

#include "app/bank/TFBank.h"
#include "bench/bank/offscreen_app.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/dragdrop/drag_manager.h"
#include "platform/classlib/forms/application_forms.h"

namespace {

struct Types {
  Types() {
    OffscreenApp();
    SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
    SetBankWindowFactory(std::make_unique<TFBankFactory>());
    BankTypes = std::make_unique<TSLIST>();
    Large = Add("Large", 1024);
    One = Add("One", 1);
    Small = Add("Small", 72);
  }
  ~Types() {
    DestroyApplicationForms();
    BankWindowTable.Clear();
    BankTypes.reset();
  }
  TSET* Add(const std::string& name, std::int16_t sounds) {
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = name;
    type->SoundSize = 32;
    type->SoundsPerBank = sounds;
    type->NameLength = 10;
    type->NameRawChars = 1;
    type->PanelRows = 12;
    type->PanelColumns = 6;
    type->PanelColor = 0xC0C0C0;
    TSET* added = type.get();
    AddBankType(std::move(type), *BankTypes);
    return added;
  }
  TSET* Large = nullptr;
  TSET* One = nullptr;
  TSET* Small = nullptr;
};

TFBank* OpenGrid(TSET* type, int left, int top) {
  auto* bank = dynamic_cast<TFBank*>(BankWindowTable[TakeFreeBankSlot()]);
  bank->SetBankType(type);
  bank->SetBankName(type->Name);
  bank->SetBounds(left, top, bank->Width(), bank->Height());
  bank->Show();
  bank->Sounds1Click();
  return bank;
}

void CloseAll() {
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot]) CloseBankWindow(BankWindowTable[slot]);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Opens a bank of Type, shows every position of its scroll bar and paints each page.
double OpenAndScroll(TSET* type) {
  const auto start = std::chrono::steady_clock::now();
  TFBank* bank = OpenGrid(type, 0, 0);
  const int last = bank->ScrollBar1->Visible() ? bank->ScrollBar1->Max() : 0;
  for (int position = 0; position <= last; ++position) {
    bank->ScrollBar1Scroll(static_cast<std::int16_t>(position));
    bank->Repaint();
  }
  const double time = Seconds(start);
  CloseAll();
  return time;
}

void Send(TControl& control, QEvent::Type type, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(control.Widget()->mapFromGlobal(global)), QPointF(global), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(control.Widget(), &event);
}

// 1,000 pointer moves of a drag from the first window's first panel over the second window's
// panels, each move answered by the target's drop rules and hint; the drag is then cancelled.
double DragMoves(TSET* type, bool& dragged) {
  TFBank* from = OpenGrid(type, 0, 0);
  TFBank* to = OpenGrid(type, 0, 340);
  TPanel& source = *from->Panels[0];
  const auto start = std::chrono::steady_clock::now();
  Send(source, QEvent::MouseButtonPress, source.Widget()->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
       Qt::LeftButton);
  for (int move = 0; move < 1000; ++move) {
    TPanel& over = *to->Panels[static_cast<std::size_t>(move % 72)];
    Send(source, QEvent::MouseMove, over.Widget()->mapToGlobal(QPoint(8, 8)), Qt::NoButton, Qt::LeftButton);
  }
  dragged = DragManager().Active() && to->CopySwap->Visible();
  DragManager().Cancel();
  const double time = Seconds(start);
  CloseAll();
  return time;
}

void BM_ScrollThroughA1024SoundBank(benchmark::State& state) {
  Types types;
  const double one = OpenAndScroll(types.One);
  double large = 0;
  for (auto _ : state) {
    const double time = OpenAndScroll(types.Large);
    state.SetIterationTime(time);
    large = time;
  }
  state.counters["x_one_sound"] = large / one;
  state.counters["positions"] = types.Large->SoundsPerBank - 72 + 1;
}
BENCHMARK(BM_ScrollThroughA1024SoundBank)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThousandDragMovesAcross1024SoundBanks(benchmark::State& state) {
  Types types;
  bool dragged = false;
  const double small = DragMoves(types.Small, dragged);
  if (!dragged) state.SkipWithError("the drag did not reach the second window");
  double large = 0;
  for (auto _ : state) {
    const double time = DragMoves(types.Large, dragged);
    state.SetIterationTime(time);
    large = time;
  }
  state.counters["x_small"] = large / small;
}
BENCHMARK(BM_ThousandDragMovesAcross1024SoundBanks)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
