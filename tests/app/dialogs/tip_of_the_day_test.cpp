// The tip counter in Tips.ini: order, wrapping, bad stored values, languages and the file kept.
#include "app/dialogs/tip_of_the_day.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/files.h"
#include "tests/platform/os/os_test_folder.h"

namespace {

const std::string kThreeTips =
    "; tips\r\n[Tips_E]\r\nFirst tip.\r\nSecond tip.\r\nThird "
    "tip.\r\n[Tips_F]\r\nPremier.\r\nDeuxi\xE8me.\r\n"
    "Troisi\xE8me.\r\n[Other]\r\nKeep=this\r\n";

std::string WithCounter(const std::string& value) {
  return kThreeTips + "[Tips_C]\r\nCurrentTip=" + value + "\r\n";
}

TEST(TipOfTheDayTest, TipsComeInFileOrderAndStartAgainAfterTheLast) {
  TestFolder folder;
  const std::string file = folder.Write("Tips.ini", kThreeTips);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"First tip.", "1"}, {"Second tip.", "2"}, {"Third tip.", "3"}, {"First tip.", "1"}};
  for (const auto& [tip, stored] : expected) {
    EXPECT_EQ(ReadNextTipFrom(file, true), tip);
    EXPECT_EQ(folder.Read("Tips.ini"), WithCounter(stored)) << "only the counter is added";
  }
}

TEST(TipOfTheDayTest, AStoredCounterThatIsNoIndexStartsAtTheFirstTip) {
  for (const char* stored : {"7", "3", "-1", "40000", "x", "", "99999999999"}) {
    SCOPED_TRACE(stored);
    TestFolder folder;
    const std::string file = folder.Write("Tips.ini", WithCounter(stored));
    EXPECT_EQ(ReadNextTipFrom(file, true), "First tip.");
    EXPECT_EQ(folder.Read("Tips.ini"), WithCounter("1"));
  }
}

TEST(TipOfTheDayTest, FrenchTipsShareTheCounter) {
  TestFolder folder;
  const std::string file = folder.Write("Tips.ini", WithCounter("1"));
  EXPECT_EQ(ReadNextTipFrom(file, false), "Deuxi\xE8me.");
  EXPECT_EQ(ReadNextTipFrom(file, true), "Third tip.");
  EXPECT_EQ(folder.Read("Tips.ini"), WithCounter("3"));
}

TEST(TipOfTheDayTest, WithoutTipsTheErrorIsShownAndNothingWritten) {
  TestFolder folder;
  EXPECT_EQ(ReadNextTipFrom(folder.File("Tips.ini"), true), kNoTipsText);
  EXPECT_FALSE(FileExists(folder.File("Tips.ini"))) << "a missing file stays missing";

  const std::string noEnglish = "[Tips_E]\r\n[Tips_F]\r\nPremier.\r\n[Tips_C]\r\nCurrentTip=2\r\n";
  const std::string file = folder.Write("Tips.ini", noEnglish);
  EXPECT_EQ(ReadNextTipFrom(file, true), kNoTipsText);
  EXPECT_EQ(folder.Read("Tips.ini"), noEnglish);
}

TEST(TipOfTheDayTest, OnlyTheTipsWholeWithinTheListBufferAreSeen) {
  // 100 tips of 99 bytes and a zero each: 81 fit whole in 8192 bytes with the list's last zero.
  std::string text = "[Tips_E]\n";
  for (int i = 0; i < 100; ++i) {
    std::string tip = std::to_string(i + 1000);
    tip.resize(99, '.');
    text += tip + "\n";
  }
  TestFolder folder;
  const std::string file = folder.Write("Tips.ini", text + "[Tips_C]\nCurrentTip=81\n");
  EXPECT_EQ(ReadNextTipFrom(file, true).substr(0, 4), "1000") << "tip 81 lies beyond the buffer";
  folder.Write("Tips.ini", text + "[Tips_C]\nCurrentTip=80\n");
  EXPECT_EQ(ReadNextTipFrom(file, true).substr(0, 4), "1080");
}

TEST(TipOfTheDayTest, TheShippedTipsHaveBothLanguages) {
  const std::string file = std::string(std::getenv("PW_BIN_DIR")) + "/Tips.ini";
  TestFolder folder;
  const std::optional<std::string> shipped = ReadFileBytes(file);
  ASSERT_TRUE(shipped.has_value());
  const std::string copy = folder.Write("Tips.ini", *shipped);
  for (bool english : {true, false}) {
    const std::string tip = ReadNextTipFrom(copy, english);
    EXPECT_NE(tip, kNoTipsText);
    EXPECT_GT(tip.size(), 20u);
  }
}

}  // namespace
