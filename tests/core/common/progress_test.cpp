#include "core/common/progress.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressWindow, ShowTakesTextRangeAndStep) {
  struct Case {
    std::int32_t min, max, position, step;
    bool gaugeVisible;
    std::int32_t storedStep;
  };
  const Case cases[] = {
      {0, 0, 0, 0, false, 1},
      {0, 100, 5, 10, true, 10},
      {10, 5, 0, -3, false, 1},
      {-5, -1, -5, 1, true, 1},
  };
  for (const Case& c : cases) {
    RecordingProgressWindow window;
    window.ShowProgress("Reading ...", c.min, c.max, c.position, c.step);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Text(), "Reading ...");
    EXPECT_EQ(window.Min(), c.min);
    EXPECT_EQ(window.Max(), c.max);
    EXPECT_EQ(window.Position(), c.position);
    EXPECT_EQ(window.GaugeVisible(), c.gaugeVisible);
    EXPECT_EQ(window.Step(), c.storedStep);
    EXPECT_EQ(window.WindowPaints, 1);
  }
}

TEST(ProgressWindow, EmptyTextChangesNothing) {
  RecordingProgressWindow window;
  window.ShowProgress("", 0, 10, 0, 1);
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(window.Text(), "Initializing ...");
  EXPECT_EQ(window.WindowPaints, 0);

  window.ShowProgress("Saving ...", 0, 10, 0, 2);
  window.ShowProgress("", 0, 0, 0, 0);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Text(), "Saving ...");
  EXPECT_EQ(window.Step(), 2);
}

TEST(ProgressWindow, StepMovesTheGaugeAtMultiplesOnly) {
  RecordingProgressWindow window;
  window.ShowProgress("Sending ...", 0, 100, 0, 4);
  for (std::int32_t position = 1; position <= 9; ++position) window.StepProgress(position);
  EXPECT_EQ(window.GaugePaints, 2);  // 4 and 8
  EXPECT_EQ(window.Position(), 8);
}

TEST(ProgressWindow, StepZeroUpdatesEveryPosition) {
  RecordingProgressWindow window;
  window.ShowProgress("Sending ...", 0, 10, 0, 0);
  for (std::int32_t position = 1; position <= 5; ++position) window.StepProgress(position);
  EXPECT_EQ(window.GaugePaints, 5);
}

TEST(ProgressWindow, StepWhileHiddenDoesNothing) {
  RecordingProgressWindow window;
  window.StepProgress(0);
  EXPECT_EQ(window.GaugePaints, 0);
  window.ShowProgress("Sending ...", 0, 10, 0, 1);
  window.HideProgress();
  EXPECT_FALSE(window.Visible());
  window.StepProgress(3);
  EXPECT_EQ(window.GaugePaints, 0);
  EXPECT_EQ(window.Position(), 0);
  EXPECT_EQ(window.Hides, 1);
}

TEST(ProgressWindow, TheGlobalWindowCanBeReplaced) {
  auto replacement = std::make_unique<RecordingProgressWindow>();
  RecordingProgressWindow* installed = replacement.get();
  auto previous = SetProgressWindow(std::move(replacement));
  FMessage().ShowProgress("Loading ...", 0, 0, 0, 0);
  EXPECT_EQ(installed->WindowPaints, 1);
  SetProgressWindow(std::move(previous));
  EXPECT_NE(&FMessage(), installed);
}

}  // namespace
