/*
 * Pins down how ini text is read and how a single key is rewritten in place. The ProfileText tests
 * pass text straight to ProfileValue and ProfileKeyNames, while the Profile tests put a file in a
 * TestFolder and go through the calls that take a path. Write tests compare whole file contents,
 * so a stray change to spacing, line breaks or neighbouring sections shows up as a failure.
 */
#include "platform/os/profile.h"
#include "platform/os/profile_text.h"

#include "tests/platform/os/os_test_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Names = std::vector<std::string>;

// Each oddity here backs a case below: padded lines, a blank line, comments, a padded section
// header, mixed case, quotes, an empty value and a second [Tips_E] whose key must stay invisible.
const std::string kTips =
    "; tips of the day\r\n"
    "[Tips_E]\r\n"
    "  First tip  \r\n"
    "\r\n"
    "Second tip=with a value\r\n"
    "; not a tip\r\n"
    "[ Tips_F ]\r\n"
    "Premier\r\n"
    "[TIPS_C]\r\n"
    "CurrentTip = 2\r\n"
    "Quoted=\"  x  \"\r\n"
    "Empty=\r\n"
    "[Tips_E]\r\n"
    "Ignored\r\n";

}  // namespace

TEST(ProfileText, ValuesIgnoreCaseAndComeFromTheFirstSection) {
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  };
  // A key without '=' is present with an empty value, which differs from nullopt for a key that
  // isn't found. Quotes are stripped but the blanks inside them survive, so Quoted gives two
  // spaces, x, two spaces. The key Ignored sits in the repeated [Tips_E], and a lookup stops at
  // the first section of that name.
  const Case cases[] = {
      {"Tips_C", "CurrentTip", "2"},
      {"tips_c", "CURRENTTIP", "2"},
      {"Tips_C", "Quoted", "  x  "},
      {"Tips_C", "Empty", ""},
      {"Tips_E", "First tip", ""},
      {"Tips_E", "Second tip", "with a value"},
      {"Tips_E", "Ignored", std::nullopt},
      {"Tips_E", "; not a tip", std::nullopt},
      {"Tips_F", "premier", ""},
      {"Tips_C", "Missing", std::nullopt},
      {"Missing", "CurrentTip", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProfileValue(kTips, c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(ProfileText, KeyNamesInFileOrder) {
  EXPECT_EQ(ProfileKeyNames(kTips, "TIPS_E"), (Names{"First tip", "Second tip"}));
  EXPECT_EQ(ProfileKeyNames(kTips, "Tips_F"), (Names{"Premier"}));
  EXPECT_EQ(ProfileKeyNames(kTips, "Tips_X"), Names{});
  // A header that ends the text opens an empty section and must not pick up keys from [A] before
  // it.
  EXPECT_EQ(ProfileKeyNames("[A]\nx\n[B]\n", "B"), Names{});
  // The byte order mark in front of the bracket must not hide the first header.
  EXPECT_EQ(ProfileKeyNames("\xEF\xBB\xBF[A]\nx\n", "A"), Names{"x"});
  // The x before any header belongs to no section, and y counts although its line has no break.
  EXPECT_EQ(ProfileKeyNames("x\n[A]\ny", "A"), Names{"y"});
}

TEST(Profile, KeyNamesListedIntoABufferKeepOnlyWholeNames) {
  TestFolder folder;
  const std::string file = folder.Write("Tips.ini", "[T]\nabc\nde\n");
  struct Case {
    std::size_t bytes;
    Names names;
  };
  // Each name takes its length plus a zero byte, the list one more zero byte.
  for (const Case& c : {Case{0, {}}, Case{4, {}}, Case{5, {"abc"}}, Case{7, {"abc"}}, Case{8, {"abc", "de"}},
                        Case{8192, {"abc", "de"}}}) {
    // With 4 bytes, abc and its zero fit but the closing zero doesn't, so the list is empty; 5 is
    // the least that yields abc. Adding de takes 3 more, so 7 still gives one name and 8 gives
    // both.
    EXPECT_EQ(GetPrivateProfileKeyNames("T", file, c.bytes), c.names) << c.bytes;
  }
  EXPECT_EQ(GetPrivateProfileKeyNames("T", folder.File("missing.ini")), Names{});
}

TEST(Profile, IntegersAndStrings) {
  TestFolder folder;
  const std::string file = folder.Write("a.ini",
                                        "[S]\nseven=7\nminus=-3\nplus=+5\ntrailing= 12abc\nword=abc\nempty=\n"
                                        "huge=99999999999\nhugeMinus=-99999999999\n");
  struct Case {
    const char* key;
    int value;
  };
  // Here 99 is the default passed in. A word without digits reads as 0, but an empty value or a
  // missing key gives the default. Parsing skips the leading blank and stops at the first
  // non-digit, so " 12abc" is 12, and numbers too large for an int stop at its limits.
  const Case cases[] = {{"seven", 7},   {"minus", -3}, {"plus", 5},       {"trailing", 12},
                        {"word", 0},    {"empty", 99}, {"huge", INT_MAX}, {"hugeMinus", INT_MIN},
                        {"missing", 99}};
  for (const Case& c : cases) EXPECT_EQ(GetPrivateProfileInt("s", c.key, 99, file), c.value) << c.key;
  EXPECT_EQ(GetPrivateProfileInt("S", "seven", 99, folder.File("missing.ini")), 99);
  EXPECT_EQ(GetPrivateProfileString("S", "word", "dflt", file), "abc");
  // A key that exists with an empty value hides the default for strings, unlike the integer read
  // above, which returns 99 for the same key.
  EXPECT_EQ(GetPrivateProfileString("S", "empty", "dflt", file), "");
  EXPECT_EQ(GetPrivateProfileString("S", "nope", "dflt", file), "dflt");
}

TEST(Profile, WritingChangesOneLineAndKeepsEveryOtherByte) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // A replaced value keeps the key's spelling and the blanks before the value, but trailing blanks
  // go. A new key follows the section's last key, ahead of blank lines and comments. Added lines
  // copy the file's own line break, and an empty file gets CRLF. The last case needs the s suffix,
  // because a plain literal would end at its zero byte.
  const std::vector<Case> cases = {
      {"value replaced, CRLF", "[Tips_E]\r\nA\r\n[Tips_C]\r\nCurrentTip=3\r\nX=1\r\n",
       "[Tips_E]\r\nA\r\n[Tips_C]\r\nCurrentTip=4\r\nX=1\r\n"},
      {"spacing kept, LF, other case", "[tips_c]\n  currenttip =  3  \n", "[tips_c]\n  currenttip =  4\n"},
      {"key without value", "[Tips_C]\r\nCurrentTip\r\n", "[Tips_C]\r\nCurrentTip=4\r\n"},
      {"key added after the section's last key", "[Tips_C]\r\nOther=1\r\n\r\n; next\r\n[Tips_E]\r\nA\r\n",
       "[Tips_C]\r\nOther=1\r\nCurrentTip=4\r\n\r\n; next\r\n[Tips_E]\r\nA\r\n"},
      {"key added to an empty section", "[Tips_C]\n[Tips_E]\nA\n", "[Tips_C]\nCurrentTip=4\n[Tips_E]\nA\n"},
      {"key added to a last line without break", "[Tips_C]\r\nX=1", "[Tips_C]\r\nX=1\r\nCurrentTip=4"},
      {"section added", "[Tips_E]\r\nA\r\n", "[Tips_E]\r\nA\r\n[Tips_C]\r\nCurrentTip=4\r\n"},
      {"section added after a last line without break", "[Tips_E]\nA",
       "[Tips_E]\nA\n[Tips_C]\nCurrentTip=4\n"},
      {"empty file", "", "[Tips_C]\r\nCurrentTip=4\r\n"},
      {"same key in another section untouched", "[Tips_E]\nCurrentTip=9\n[Tips_C]\nCurrentTip=1\n",
       "[Tips_E]\nCurrentTip=9\n[Tips_C]\nCurrentTip=4\n"},
      {"byte order mark and odd bytes kept", "\xEF\xBB\xBF[Tips_C]\r\nCurrentTip=1\r\nT\xE9l\xE9\x00x\n"s,
       "\xEF\xBB\xBF[Tips_C]\r\nCurrentTip=4\r\nT\xE9l\xE9\x00x\n"s},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    const std::string file = folder.Write("Tips.ini", c.before);
    EXPECT_TRUE(WritePrivateProfileString("Tips_C", "CurrentTip", "4", file)) << c.name;
    EXPECT_EQ(folder.Read("Tips.ini"), c.after) << c.name;
    // Reading back with -1 as default shows that the reader finds the key where the writer put it.
    EXPECT_EQ(GetPrivateProfileInt("Tips_C", "CurrentTip", -1, file), 4) << c.name;
  }
}

TEST(Profile, WritingCreatesAMissingFileAndLeavesNoTemporaryFile) {
  TestFolder folder;
  EXPECT_TRUE(WritePrivateProfileString("Tips_C", "CurrentTip", "1", folder.File("Tips.ini")));
  EXPECT_EQ(folder.Read("Tips.ini"), "[Tips_C]\r\nCurrentTip=1\r\n");
  int entries = 0;
  // One entry means that no helper file was left beside the new ini file.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Profile, WritingRefusesWhatWouldNotReadBack) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // These names and values would change meaning in the file: a=b would split at its '=', the line
  // break would start a new [X] section, ;k would become a comment, and the blank before k would
  // be trimmed away.
  const Case cases[] = {{"S", "a=b", "1"}, {"S", "k", "1\r\n[X]"}, {"S]", "k", "1"},
                        {"S", "", "1"},    {"", "k", "1"},         {"S", " k", "1"},
                        {"S", "[k", "1"},  {"S", ";k", "1"},       {"S\n", "k", "1"}};
  for (const Case& c : cases) {
    TestFolder folder;
    const std::string file = folder.Write("a.ini", "[S]\nk=0\n");
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.section << "/" << c.key;
    // A refused write must leave the old bytes alone, not just return false.
    EXPECT_EQ(folder.Read("a.ini"), "[S]\nk=0\n");
  }
}

TEST(Profile, WritingFollowsALinkAndKeepsPermissions) {
  namespace fs = std::filesystem;
  TestFolder folder;
  const std::string target = folder.Write("real.ini", "[S]\nk=0\n");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(target, folder.File("Tips.ini"));
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "1", folder.File("Tips.ini")));
  // Replacing the file under the link's own name would turn the link into a plain file, so the
  // write has to land on the target.
  EXPECT_TRUE(fs::is_symlink(folder.File("Tips.ini")));
  EXPECT_EQ(folder.Read("real.ini"), "[S]\nk=1\n");
  // The group read bit was set explicitly above, so a target recreated with other permissions is
  // noticed.
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(Profile, WritingIntoAMissingFolderFails) {
  TestFolder folder;
  // The writer creates a missing file but not the folders above it.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", folder.File("no/such/Tips.ini")));
}
