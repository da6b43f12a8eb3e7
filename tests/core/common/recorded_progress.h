// Installs a recording progress window for one test and puts the previous one back.
#pragma once

#include <memory>

#include "core/common/progress.h"

class RecordedProgress {
 public:
  RecordedProgress() : old_(SetProgressWindow(std::make_unique<RecordingProgressWindow>())) {}
  ~RecordedProgress() { SetProgressWindow(std::move(old_)); }
  RecordedProgress(const RecordedProgress&) = delete;
  RecordedProgress& operator=(const RecordedProgress&) = delete;
  const RecordingProgressWindow& Window() const {
    return static_cast<const RecordingProgressWindow&>(FMessage());
  }

 private:
  std::unique_ptr<ProgressWindow> old_;
};
