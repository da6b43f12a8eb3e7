// The progress window: a text and an optional gauge shown while a long operation runs. The state
// rules live in ProgressWindow; a window derives from it and only paints what it is told to.
// Until the forms layer installs its window, a recording stand-in that shows nothing is used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;

  // An empty Text changes nothing. Otherwise takes text, range, position and Step (at least 1),
  // shows the gauge exactly when Min < Max, and shows the window at once.
  void ShowProgress(const std::string& text, std::int32_t min, std::int32_t max, std::int32_t position,
                    std::int32_t step);
  // Moves the gauge only while the window shows and only at multiples of Step.
  void StepProgress(std::int32_t position);
  void HideProgress();

  const std::string& Text() const { return text_; }
  std::int32_t Min() const { return min_; }
  std::int32_t Max() const { return max_; }
  std::int32_t Position() const { return position_; }
  std::int32_t Step() const { return step_; }
  bool Visible() const { return visible_; }
  bool GaugeVisible() const { return gaugeVisible_; }

 protected:
  // Show the whole window with the current state and paint it before returning.
  virtual void PaintWindow() {}
  // Repaint the gauge alone.
  virtual void PaintGauge() {}
  virtual void HideWindow() {}

 private:
  std::string text_ = "Initializing ...";
  std::int32_t min_ = 0;
  std::int32_t max_ = 100;
  std::int32_t position_ = 0;
  std::int32_t step_ = 1;
  bool visible_ = false;
  bool gaugeVisible_ = false;
};

// Shows nothing; counts what a window would have painted.
class RecordingProgressWindow : public ProgressWindow {
 public:
  int WindowPaints = 0;
  int GaugePaints = 0;
  int Hides = 0;

 protected:
  void PaintWindow() override { ++WindowPaints; }
  void PaintGauge() override { ++GaugePaints; }
  void HideWindow() override { ++Hides; }
};

// Installs the progress window and gives back the previous one.
std::unique_ptr<ProgressWindow> SetProgressWindow(std::unique_ptr<ProgressWindow> window);
// The program's one progress window.
ProgressWindow& FMessage();

// Shows the program's progress window for as long as it lives and hides it however the work
// ends, also by an exception.
class ScopedProgress {
 public:
  ScopedProgress(const std::string& text, std::int32_t min, std::int32_t max, std::int32_t position,
                 std::int32_t step) {
    FMessage().ShowProgress(text, min, max, position, step);
  }
  ~ScopedProgress() { FMessage().HideProgress(); }
  ScopedProgress(const ScopedProgress&) = delete;
  ScopedProgress& operator=(const ScopedProgress&) = delete;
};
