#include "platform/classlib/controls/captions.h"

#include <gtest/gtest.h>

#include "platform/classlib/controls/keys.h"
#include "platform/classlib/dialogs/hints.h"

namespace {

TEST(CaptionsTest, AmpersandMarksTheAccelerator) {
  struct Case {
    const char* caption;
    const char* shown;
    int accelIndex;
    char accel;
  };
  const Case cases[] = {
      {"&File", "File", 0, 'F'},
      {"Save &as", "Save as", 5, 'A'},
      {"Copy && Swap", "Copy & Swap", -1, 0},
      {"&&&Edit", "&Edit", 1, 'E'},
      {"End&", "End", -1, 0},
      {"", "", -1, 0},
      {"&\xE9t\xE9", "\xE9t\xE9", 0, '\xC9'},
  };
  for (const Case& c : cases) {
    AccelText t = StripAccel(c.caption);
    EXPECT_EQ(t.text, c.shown) << c.caption;
    EXPECT_EQ(t.accelIndex, c.accelIndex) << c.caption;
    EXPECT_EQ(AccelChar(c.caption), c.accel) << c.caption;
  }
}

TEST(CaptionsTest, CarriageReturnsBreakLinesAndHintsShowTheirShortPart) {
  EXPECT_EQ(LineBreaksToLF("a\rb\r\nc\n"), "a\nb\nc\n");
  EXPECT_EQ(HintText("- Right-Click for menu\r- Drag-Drop"), "- Right-Click for menu\n- Drag-Drop");
  EXPECT_EQ(HintText("Open|Opens a bank file"), "Open");
}

TEST(KeysTest, QtKeysAndShiftStates) {
  EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_A), 'A');
  EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_F1), VK_F1);
  EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_F10), VK_F1 + 9);
  EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_Down), VK_DOWN);
  EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_Enter), VK_RETURN);
  EXPECT_EQ(MouseShift(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton),
            ssShift | ssCtrl | ssLeft | ssMiddle);
  EXPECT_EQ(MouseShift(Qt::NoModifier, Qt::NoButton), 0);
  EXPECT_EQ(KeyChar("a"), 'a');
  EXPECT_EQ(KeyChar(QString(QChar(0xE9))), '\xE9');
  EXPECT_EQ(KeyChar(""), 0);
}

}  // namespace
