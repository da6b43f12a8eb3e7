#include "app/menu/bar_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(BarRulesTest, TheBarIsCentredWhenTheAboutBoxShowsOrItLeftTheScreen) {
  struct Case {
    const char* what;
    TPoint topLeft;
    bool aboutVisible;
    std::optional<TPoint> expected;
  };
  // A 1024 x 768 screen and the 160 x 32 bar; centred means (1024 - 160) / 2, 768 / 2.
  const TPoint centred{432, 384};
  const Case cases[] = {
      {"on screen", {100, 100}, false, std::nullopt},
      {"on screen, About shown", {100, 100}, true, centred},
      {"bottom edge exactly", {100, 736}, false, std::nullopt},
      {"one pixel past the bottom", {100, 737}, false, centred},
      {"picture still on screen at the right", {992, 100}, false, std::nullopt},
      {"less than the picture at the right", {993, 100}, false, centred},
      {"partly above the top", {100, -31}, false, std::nullopt},
      {"wholly above the top", {100, -32}, false, centred},
      {"picture partly left of the screen", {-31, 100}, false, std::nullopt},
      {"picture wholly left of the screen", {-32, 100}, false, centred},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRect bar{c.topLeft.X, c.topLeft.Y, c.topLeft.X + 160, c.topLeft.Y + 32};
    EXPECT_EQ(KeepBarOnScreen({bar, 1024, 768, c.aboutVisible}), c.expected);
  }
}

}  // namespace
