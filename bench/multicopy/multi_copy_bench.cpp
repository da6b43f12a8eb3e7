// Multi Copy on the offscreen platform: 16 bank files of 256 sounds gathered into the selection
// list, then ">>" with "No double" (half the sounds are doubles of the other half), against filling
// the two lists with the texts they end with (the ratio). The ratio is taken in one run; the
// absolute times depend on the machine.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/multicopy/TFMcopy.h"
#include "bench/support/ratio.h"
#include "core/bankfile/bank_files.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/forms/application_forms.h"

namespace {

constexpr int kFiles = 16;
constexpr int kSounds = 256;

QApplication& App() {
  static int argc = 1;
  static char name[] = "multi_copy_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Sixteen files of one 256-sound type; file k holds the sounds of file k % 8, so every sound of
// the last eight is a double.
struct Files {
  Files() {
    App();
    SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
    SetProgressWindow(std::make_unique<RecordingProgressWindow>());
    BankTypes = std::make_unique<TSLIST>();
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = "Bench";
    type->SoundSize = 64;
    type->SoundsPerBank = kSounds;
    type->NameLength = 10;
    type->NameRawChars = 1;
    TSET* bench = type.get();
    AddBankType(std::move(type), *BankTypes);
    folder = std::filesystem::temp_directory_path() / ("pw-mcopy-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (int file = 0; file < kFiles; ++file) {
      SoundList list = NewSoundList(*bench);
      int k = 0;
      for (SoundNode* node = list.get(); node; node = node->Next.get(), ++k) {
        node->Empty = 0;
        SetSoundName(*node, "F" + std::to_string(file % 8) + "S" + std::to_string(k));
      }
      names.push_back((folder / ("bank" + std::to_string(file) + ".bnk")).string());
      SaveBankFile(names.back(), "Bench", *bench, list.get(), nullptr);
    }
  }
  ~Files() {
    DestroyApplicationForms();
    BankWindowTable.Clear();
    BankTypes.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::vector<std::string> names;
};

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<std::string> Texts(TListBox& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.Items().Count(); ++i) texts.push_back(list.Items().Strings(i));
  return texts;
}

void BM_GatherSixteenFilesThenIncludeAll(benchmark::State& state) {
  Files files;
  std::vector<std::string> selectTexts;
  std::vector<std::string> targetTexts;
  double gathered = 0;
  for (auto _ : state) {
    auto dialogs = std::make_shared<TFileDialogAnswers>();
    for (const std::string& name : files.names) dialogs->Push(FileDialogAnswer{name, 1});
    SetFileDialogService(dialogs);
    TFMcopy* form = MakeForm<TFMcopy>(*Application);
    for (int file = 0; file < kFiles; ++file) form->FilesClick(form->Files);
    const auto start = std::chrono::steady_clock::now();
    form->ToSelectClick(form->ToSelect);
    form->IncAllBtnClick(form->IncAllBtn);
    gathered = Seconds(start);
    state.SetIterationTime(gathered);
    selectTexts = Texts(*form->SelectList);
    targetTexts = Texts(*form->DstList);
    DestroyApplicationForms();
  }
  if (targetTexts.size() != static_cast<std::size_t>(kFiles / 2 * kSounds))
    state.SkipWithError("the doubles were not left behind");
  TFMcopy* form = MakeForm<TFMcopy>(*Application);
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& text : selectTexts) form->SelectList->Items().Add(text);
  for (const std::string& text : targetTexts) form->DstList->Items().Add(text);
  const double filled = Seconds(start);
  ReportRatio(state, gathered / filled);
  state.counters["sounds"] = kFiles * kSounds;
}
BENCHMARK(BM_GatherSixteenFilesThenIncludeAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
