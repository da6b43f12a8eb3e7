#include "core/common/progress.h"

void ProgressWindow::ShowProgress(const std::string& text, std::int32_t min, std::int32_t max,
                                  std::int32_t position, std::int32_t step) {
  if (text.empty()) return;
  text_ = text;
  min_ = min;
  max_ = max;
  position_ = position;
  step_ = step < 1 ? 1 : step;
  gaugeVisible_ = min < max;
  visible_ = true;
  PaintWindow();
}

void ProgressWindow::StepProgress(std::int32_t position) {
  if (!visible_ || position % step_ != 0) return;
  position_ = position;
  PaintGauge();
}

void ProgressWindow::HideProgress() {
  visible_ = false;
  HideWindow();
}

namespace {

std::unique_ptr<ProgressWindow>& InstalledWindow() {
  static std::unique_ptr<ProgressWindow> window = std::make_unique<RecordingProgressWindow>();
  return window;
}

}  // namespace

std::unique_ptr<ProgressWindow> SetProgressWindow(std::unique_ptr<ProgressWindow> window) {
  if (!window) window = std::make_unique<RecordingProgressWindow>();
  InstalledWindow().swap(window);
  return window;
}

ProgressWindow& FMessage() {
  return *InstalledWindow();
}
