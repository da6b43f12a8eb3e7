// The envelope on a stand-in edition window that keeps parameter values in a map.
#include "edition/envelope/TMYENV.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "core/banks/delayed_send.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/graphics/cursors.h"
#include "tests/edition/edition_test_support.h"
#include "widget_test_support.h"

namespace {

// The window side: values by index, 0..127 unless told otherwise, no offsets. A write refreshes
// every envelope on the window, as the edition window does, its sender included.
class FakeWindow : public TForm, public EditionParams {
 public:
  explicit FakeWindow(TComponent* owner) : TForm(owner) {}

  bool HasSound() const override { return sound; }
  std::int32_t GetParam(const TObject* parent, std::int32_t index) const override {
    EXPECT_EQ(parent, this);
    auto it = values.find(index);
    return index < 0 || it == values.end() ? 0 : it->second;
  }
  void SetParam(TObject* sender, const TObject* parent, std::int32_t index, std::int32_t value) override {
    EXPECT_EQ(parent, this);
    ParamRange range = DisplayRange(index);
    if (!sound || index < 0 || value < range.Min || value > range.Max) return;
    writes.emplace_back(index, value);
    values[index] = value;
    for (int i = 0; i < ControlCount(); ++i)
      if (auto* envelope = dynamic_cast<TMYENV*>(Controls(i))) envelope->RefreshFromSound(sender, index);
  }
  bool DependsOn(const TObject*, std::int32_t index, std::int32_t lsb) const override { return index == lsb; }
  ParamRange DisplayRange(std::int32_t index) const override {
    auto it = ranges.find(index);
    return it == ranges.end() ? ParamRange{0, 127} : it->second;
  }

  bool sound = true;
  std::map<std::int32_t, std::int32_t> values;
  std::map<std::int32_t, ParamRange> ranges;
  std::vector<std::pair<std::int32_t, std::int32_t>> writes;
};

using Writes = std::vector<std::pair<std::int32_t, std::int32_t>>;

class EnvelopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto host = std::make_unique<RecordingDelayedSendHost>();
    sends = host.get();
    previousHost = SetDelayedSendHost(std::move(host));
    window = CreateForm<FakeWindow>();
    window->SetBounds(0, 0, 320, 200);
    envelope = CreateComponent<TMYENV>(*window);
    ShowAt(*window, 0, 0);
  }
  // Point i bound to parameters 10 + 2i (x) and 11 + 2i (y) holding X and Y.
  void Bind(int point, std::int32_t x, std::int32_t y) {
    envelope->SetXLsb(point, 10 + 2 * point);
    envelope->SetYLsb(point, 11 + 2 * point);
    window->values[10 + 2 * point] = x;
    window->values[11 + 2 * point] = y;
  }
  // What an activation of the window does.
  void Activate() {
    envelope->SetEditMode(false);
    envelope->RefreshFromSound(nullptr, -1);
  }
  TPT& Marker(int point) { return *envelope->Marker(point); }
  // A press at (3, 3) on a marker and a move by Dx, Dy, with the buttons and keys given.
  void Drag(int point, int dx, int dy, Qt::MouseButtons held = Qt::LeftButton,
            Qt::KeyboardModifiers keys = Qt::NoModifier) {
    SendMouse(Marker(point), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton, keys);
    SendMouse(Marker(point), QEvent::MouseMove, {3 + dx, 3 + dy}, Qt::NoButton, held, keys);
  }

  void TearDown() override { SetDelayedSendHost(std::move(previousHost)); }

  FakeWindow* window = nullptr;
  TMYENV* envelope = nullptr;
  RecordingDelayedSendHost* sends = nullptr;
  std::unique_ptr<DelayedSendHost> previousHost;
};

TEST_F(EnvelopeTest, ANewEnvelopeHasFiveMarkersAndNoHandler) {
  EXPECT_EQ(envelope->BoundsRect(), Rect(5, 5, 165, 85));
  EXPECT_EQ(envelope->Nbp(), 5);
  ASSERT_EQ(envelope->Markers().size(), 5u);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Marker(i).Index, i);
    EXPECT_EQ(Marker(i).Width(), 7);
    EXPECT_EQ(Marker(i).Shape(), stCircle);
    EXPECT_EQ(Marker(i).Brush().Color(), clGreen);
    EXPECT_EQ(Marker(i).Cursor(), crCross);
    EXPECT_EQ(envelope->XLsb(i), -1);
    EXPECT_EQ(envelope->YLsb(i), -1);
    EXPECT_EQ(Marker(i).Left(), envelope->XMinPos(i));  // each within its travel from the start
  }
  EXPECT_FALSE(envelope->OnOneChange);
  EXPECT_FALSE(envelope->ReadOnly());
  EXPECT_TRUE(envelope->WithHint);
}

TEST_F(EnvelopeTest, TheExampleGeometryOnTheControl) {
  Bind(1, 64, 64);
  Activate();
  EXPECT_EQ(Marker(1).Left(), 13);
  EXPECT_EQ(Marker(1).Top(), 36);
  EXPECT_EQ(envelope->XMaxPos(1), 25);
  EXPECT_EQ(envelope->YMaxPos(1), 73);
  EXPECT_EQ(envelope->XMinPos(2), 20);
  EXPECT_EQ(envelope->XMaxPos(2), 45);
  EXPECT_EQ(envelope->PointXValue(1), 66);
  EXPECT_EQ(envelope->PointYValue(1), 64);
  struct Case {
    std::uint8_t xType, yType;
    int left, top;
  } cases[] = {{2, 1, 12, 73}, {3, 3, 25, 0}, {1, 2, 0, 36}};
  for (const Case& c : cases) {
    envelope->SetXPointType(1, c.xType);
    envelope->SetYPointType(1, c.yType);
    envelope->RefreshFromSound(nullptr, -1);
    EXPECT_EQ(Marker(1).Left(), c.left) << int{c.xType};
    EXPECT_EQ(Marker(1).Top(), c.top) << int{c.yType};
  }
  EXPECT_GE(sends->Restarts, 4);  // every refresh restarts the delayed send
  EXPECT_EQ(sends->Sends, 0);
  EXPECT_TRUE(window->writes.empty());
}

TEST_F(EnvelopeTest, ADragAcrossWritesOnlyTheTimeAndTheLaterPointsFollow) {
  Bind(1, 64, 64);
  Bind(2, 30, 10);
  Bind(3, 90, 100);
  Activate();
  int later[] = {Marker(2).Left(), Marker(3).Left(), Marker(4).Left(), Marker(5).Left()};
  Drag(1, 10, 0);
  EXPECT_EQ(Marker(1).Left(), 23);
  EXPECT_EQ(window->writes, (Writes{{12, 117}}));  // 23 x 128 div 25; the level stays as it was
  EXPECT_EQ(Marker(2).Left(), later[0] + 10);
  EXPECT_EQ(Marker(3).Left(), later[1] + 10);
  EXPECT_EQ(Marker(5).Left(), later[3] + 10);
  EXPECT_EQ(window->values[14], 30);  // the later points keep their values
}

TEST_F(EnvelopeTest, ADragUpOrDownLeavesTheTime) {
  Bind(1, 64, 64);
  Activate();
  Drag(1, 0, -10);
  EXPECT_EQ(Marker(1).Top(), 26);
  EXPECT_EQ(Marker(1).Left(), 13);
  // Only the level: writing the time back would have turned 64 into 66.
  EXPECT_EQ(window->writes, (Writes{{13, 82}}));
  EXPECT_EQ(window->values[12], 64);
}

TEST_F(EnvelopeTest, ADragPastTheEndStopsThereAndWritesTheEndValue) {
  Bind(1, 64, 64);
  Activate();
  Drag(1, 100, 200);
  EXPECT_EQ(Marker(1).Left(), 25);
  EXPECT_EQ(Marker(1).Top(), 73);
  EXPECT_EQ(window->writes, (Writes{{12, 127}, {13, 0}}));
}

TEST_F(EnvelopeTest, AnUnboundPointDragsButComesBackIntoItsTravel) {
  Activate();  // no parameters at all: every point at the start of its travel
  Drag(5, 100, -100);
  EXPECT_EQ(Marker(5).Left(), envelope->XMaxPos(5));
  EXPECT_EQ(Marker(5).Top(), 0);
  Drag(2, 10, 0);  // an earlier one goes back to its start as the later ones are placed again
  EXPECT_EQ(Marker(2).Left(), envelope->XMinPos(2));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_GE(Marker(i).Left(), envelope->XMinPos(i)) << i;
    EXPECT_LE(Marker(i).Left(), envelope->XMaxPos(i)) << i;
  }
  EXPECT_TRUE(window->writes.empty());
}

TEST_F(EnvelopeTest, ReadOnlyShiftAndTwoButtonsDragNothing) {
  Bind(1, 64, 64);
  Activate();
  Drag(1, 10, -10, Qt::LeftButton, Qt::ShiftModifier);
  Drag(1, 10, -10, Qt::LeftButton | Qt::RightButton);
  SendMouse(Marker(1), QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
  SendMouse(Marker(1), QEvent::MouseMove, {13, 3}, Qt::NoButton, Qt::RightButton);
  envelope->SetReadOnly(true);
  Drag(1, 10, -10);
  EXPECT_EQ(Marker(1).Left(), 13);
  EXPECT_EQ(Marker(1).Top(), 36);
  EXPECT_TRUE(window->writes.empty());
  Activate();  // every activation makes the points draggable again
  EXPECT_FALSE(envelope->ReadOnly());
}

TEST_F(EnvelopeTest, ReleasingAnotherButtonStartsTheGrabAfresh) {
  Bind(1, 64, 64);
  Activate();
  SendMouse(Marker(1), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Marker(1).GrabX, -3);
  SendMouse(Marker(1), QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(Marker(1), QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::LeftButton);
  EXPECT_EQ(Marker(1).GrabX, 0);
  EXPECT_EQ(Marker(1).GrabY, 0);
}

TEST_F(EnvelopeTest, ARefreshFromItsOwnMarkerLeavesThatPointUnderThePointer) {
  Bind(1, 64, 64);
  envelope->SetYLsb(3, 13);  // point 3 shows the same level as point 1
  Activate();
  window->values[13] = 100;
  envelope->RefreshFromSound(&Marker(1), 13);
  EXPECT_EQ(Marker(1).Top(), 36);
  EXPECT_EQ(Marker(3).Top(), 73 - (100 * 74) / 128);
  envelope->RefreshFromSound(nullptr, 13);  // another control's change moves it
  EXPECT_EQ(Marker(1).Top(), 73 - (100 * 74) / 128);

  window->writes.clear();
  Drag(1, 0, 20);  // the write reaches point 3 through the window
  EXPECT_EQ(Marker(1).Top(), 36);
  EXPECT_EQ(window->writes, (Writes{{13, 64}}));
  EXPECT_EQ(Marker(3).Top(), 36);
}

TEST_F(EnvelopeTest, NoPointPlacedByARefreshIsWrittenBack) {
  Bind(1, 64, 64);
  Bind(2, 30, 10);
  int attachedDuring = 0, changes = 0;
  On(envelope->OnChange, [&](TObject*) {
    ++changes;
    if (envelope->OnOneChange) ++attachedDuring;
  });
  Activate();  // moving point 1 places the later points again, inside the refresh
  EXPECT_GT(changes, 5);
  EXPECT_EQ(attachedDuring, 0);
  EXPECT_TRUE(envelope->OnOneChange);  // only the outermost refresh attaches it again
  EXPECT_TRUE(window->writes.empty());
}

TEST_F(EnvelopeTest, AHandlerMayMakeTheMarkersAnewDuringADrag) {
  Bind(1, 64, 64);
  Activate();
  On(envelope->OnChange, [&](TObject*) { envelope->SetNbp(envelope->Nbp() == 5 ? 3 : 5); });
  Drag(1, 10, -10);
  EXPECT_EQ(envelope->Markers().size(), 3u);
  for (int i = 1; i <= 3; ++i) EXPECT_LE(Marker(i).Left(), envelope->XMaxPos(i));
}

TEST_F(EnvelopeTest, AnEmptyRangeStaysAtItsMinimumAndWritesNothing) {
  Bind(1, 64, 64);
  window->ranges[12] = {5, 4};
  envelope->SetNbp(1);  // no later point to place it again
  Activate();
  EXPECT_EQ(Marker(1).Left(), 0);
  Drag(1, 10, 0);
  EXPECT_EQ(Marker(1).Left(), 0);
  EXPECT_EQ(window->writes, (Writes{}));
}

TEST_F(EnvelopeTest, HintsShowTheBoundValues) {
  Bind(1, 64, 64);
  envelope->SetXPointType(2, ptStart);
  envelope->SetYPointType(2, ptEnd);
  envelope->SetXPointType(3, ptMiddle);
  envelope->SetYLsb(3, 15);
  window->values[15] = 127;
  Activate();
  EXPECT_EQ(Marker(1).Hint(), "x:66\ry:64");
  EXPECT_TRUE(Marker(1).ShowHint());
  EXPECT_EQ(Marker(2).Hint(), "");  // fixed in both
  EXPECT_FALSE(Marker(2).ShowHint());
  EXPECT_EQ(Marker(3).Hint(), "y:127");
  window->sound = false;
  envelope->RefreshFromSound(nullptr, -1);
  EXPECT_EQ(Marker(1).Hint(), "x:0\ry:0");
  envelope->WithHint = false;
  envelope->RefreshFromSound(nullptr, -1);
  EXPECT_FALSE(Marker(1).ShowHint());
}

TEST_F(EnvelopeTest, GuideLinesAndTheEnvelopeLineAreDrawnWithMyPen) {
  for (int i = 1; i <= 5; ++i) {  // every point in the middle of its travel, at the bottom
    envelope->SetXPointType(i, ptMiddle);
    envelope->SetYPointType(i, ptStart);
  }
  envelope->MyPen().SetColor(clRed);
  Activate();
  TColor face = ColorToRGB(envelope->EffectiveColor());
  EXPECT_EQ(PixelOf(*envelope, 100, 3), clRed);   // across at h = 3
  EXPECT_EQ(PixelOf(*envelope, 100, 40), clRed);  // across at H div 2
  EXPECT_EQ(PixelOf(*envelope, 3, 20), clRed);    // down at h
  EXPECT_EQ(PixelOf(*envelope, 157, 20), clRed);  // down at W - h
  EXPECT_EQ(PixelOf(*envelope, 100, 20), face);
  EXPECT_EQ(PixelOf(*envelope, 158, 20), face);
  EXPECT_EQ(PixelOf(*envelope, 25, 76), clRed);  // the envelope line between markers 1 and 2
  EXPECT_EQ(PixelOf(*envelope, Marker(1).Center().X, Marker(1).Center().Y), clGreen);  // markers on top
}

TEST_F(EnvelopeTest, PointCountsAndTypesOutsideTheirRangesTakeTheNearestSafeValue) {
  envelope->SetNbp(0);
  EXPECT_EQ(envelope->Nbp(), 1);
  EXPECT_EQ(envelope->Markers().size(), 1u);
  EXPECT_EQ(envelope->XMaxPos(1), 160 - 7);  // one point travels W - s
  envelope->SetNbp(9);
  EXPECT_EQ(envelope->Nbp(), 6);
  EXPECT_EQ(envelope->Markers().size(), 6u);
  envelope->SetXPointType(1, 7);
  EXPECT_EQ(envelope->XPointType(1), ptStart);
  EXPECT_EQ(envelope->GetXParam(1), -1);
  envelope->SetXLsb(7, 3);  // no such point
  EXPECT_EQ(envelope->XLsb(7), -1);
  Activate();
  EXPECT_EQ(Marker(1).Left(), 0);
}

TEST_F(EnvelopeTest, StoredShapeAndColourReachTheMarkersWhenLoaded) {
  envelope->PntType = stRectangle;
  envelope->PntColor = clBlue;
  EXPECT_EQ(Marker(1).Shape(), stCircle);
  envelope->Loaded();
  for (TPT* marker : envelope->Markers()) {
    EXPECT_EQ(marker->Shape(), stRectangle);
    EXPECT_EQ(marker->Brush().Color(), clBlue);
  }
}

TEST_F(EnvelopeTest, OnlyTheEnvelopesOwnMarkersArePoints) {
  TPT* stray = CreateComponent<TPT>(*window, std::uint8_t{1});
  stray->SetParent(envelope);
  stray->SetBounds(100, 10, 7, 7);
  envelope->SetNbp(3);
  Bind(1, 64, 64);
  Activate();
  Drag(1, 5, 0);
  EXPECT_EQ(envelope->Markers().size(), 3u);
  EXPECT_EQ(stray->BoundsRect(), Rect(100, 10, 107, 17));
  SendMouse(*stray, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*stray, QEvent::MouseMove, {9, 3}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(stray->Left(), 100);
  EXPECT_EQ(window->writes.size(), 1u);
}

TEST_F(EnvelopeTest, Screenshot) {
  window->SetCaption("Envelope");
  envelope->SetBounds(20, 20, 240, 120);
  Bind(1, 0, 0);
  Bind(2, 20, 127);
  Bind(3, 60, 90);
  Bind(4, 40, 90);
  envelope->SetYPointType(5, ptStart);
  envelope->SetXLsb(5, 20);
  window->values[20] = 70;
  envelope->MyPen().SetColor(clGray);
  Activate();
  if (auto path = SaveFormScreenshot(*window, "envelope")) std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
