// Open and Save of a 1024-sound bank through the bank window's commands, against ReadBankFile and
// SaveBankFile alone on the same file (x_read, x_save): what the window adds (dialog, progress,
// type change, the grid) to the file's own work. The ratios are taken in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/bank/TFBank.h"
#include "bench/bank/offscreen_app.h"
#include "core/bankfile/bank_files.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/sounds/sound_list.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/forms/application_forms.h"

namespace {

constexpr int kRounds = 20;

struct Setting {
  Setting() {
    OffscreenApp();
    SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
    SetBankWindowFactory(std::make_unique<TFBankFactory>());
    SetFileDialogService(dialogs);
    BankTypes = std::make_unique<TSLIST>();
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = "Large";
    type->SoundSize = 256;
    type->SoundsPerBank = 1024;
    type->NameLength = 10;
    type->NameRawChars = 1;
    type->PanelRows = 12;
    type->PanelColumns = 6;
    Large = type.get();
    AddBankType(std::move(type), *BankTypes);
    file = (std::filesystem::temp_directory_path() / "pw-bank-commands-bench.bnk").string();
    std::unique_ptr<SoundNode> list = NewSoundList(*Large);
    for (SoundNode* node = list.get(); node; node = node->Next.get()) {
      node->Empty = 0;
      node->Data.assign(256, 0x41);
    }
    SaveBankFile(file, "Large", *Large, list.get(), nullptr);
    bank = dynamic_cast<TFBank*>(BankWindowTable[TakeFreeBankSlot()]);
    bank->SetBankType(Large);
    bank->Show();
  }
  ~Setting() {
    DestroyApplicationForms();
    BankWindowTable.Clear();
    BankTypes.reset();
    SetFileDialogService(nullptr);
    std::filesystem::remove(file);
  }
  std::shared_ptr<TFileDialogAnswers> dialogs = std::make_shared<TFileDialogAnswers>();
  TSET* Large = nullptr;
  std::string file;
  TFBank* bank = nullptr;
};

template <class Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kRounds; ++k) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void BM_OpenA1024SoundBankThroughTheWindow(benchmark::State& state) {
  Setting s;
  const double alone = Seconds([&] { benchmark::DoNotOptimize(ReadBankFile(s.file, {}, nullptr)); });
  double window = 0;
  for (auto _ : state) {
    window = Seconds([&] {
      s.dialogs->Push(FileDialogAnswer{s.file, 1});
      s.bank->OpenClick(nullptr);
    });
    state.SetIterationTime(window);
  }
  if (s.bank->BankFileName != s.file) state.SkipWithError("the bank was not opened");
  state.counters["x_read"] = window / alone;
}
BENCHMARK(BM_OpenA1024SoundBankThroughTheWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SaveA1024SoundBankThroughTheWindow(benchmark::State& state) {
  Setting s;
  s.dialogs->Push(FileDialogAnswer{s.file, 1});
  s.bank->OpenClick(nullptr);
  const double alone = Seconds([&] {
    benchmark::DoNotOptimize(SaveBankFile(s.file, "Large", *s.Large, s.bank->SoundList.get(), s.bank));
  });
  double window = 0;
  for (auto _ : state) {
    window = Seconds([&] { s.bank->SaveClick(nullptr); });
    state.SetIterationTime(window);
  }
  state.counters["x_save"] = window / alone;
}
BENCHMARK(BM_SaveA1024SoundBankThroughTheWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
