// Edition windows of this folder's controls, built by the program's factory on the editor tests'
// small type, with a second type to link into.
#pragma once

#include <memory>
#include <string>

#include "edition/controls/window_actions.h"
#include "tests/edition/editor/editor_fixture.h"

// Records the actions the buttons ask of their windows, in order.
class RecordingWindowActions : public EditionWindowActions {
 public:
  void RunAction(EditionControlHost& window, EditionAction action) override {
    runs.push_back({&window, action});
  }
  void RefreshControl(EditionControlHost&, TControl&, TObject*, std::int32_t) override {}
  struct Run {
    EditionControlHost* window;
    EditionAction action;
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
};

class EditionControlsTest : public EditorTest {
 protected:
  // A window of Type (the test type when none) from the controls' text.
  TFEditor* BuildIn(TSET& in, const std::string& controls, const std::string& caption) {
    TSET* keep = type;
    type = &in;
    TFEditor* window = Build(controls, caption);
    type = keep;
    return window;
  }
  // A second type, "Drum", of 16 bytes, added to the bank types.
  TSET& DrumType() {
    if (!drums_) {
      auto owned = EditorTestType("Drum");
      owned->SoundSize = 16;
      drums_ = owned.get();
      AddBankType(std::move(owned), *BankTypes);
    }
    return *drums_;
  }

 private:
  TSET* drums_ = nullptr;
};
