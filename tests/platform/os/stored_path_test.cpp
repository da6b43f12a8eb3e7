/*
 * Checks how backslash paths with drive letters are mapped below a root folder, and that the root
 * is HOME by default. The root override outlasts a test body, so the test that sets it clears it
 * at the end.
 */
#include "platform/os/stored_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace std::string_literals;

TEST(MapStoredPath, OldWindowsPathsTable) {
  SetStoredPathRootForTests("/home/u");
  struct Case {
    std::string stored;
    std::string mapped;
  };
  // In a rooted path '..' can't climb above the root, so C:\..\..\etc\passwd stays under /home/u,
  // while a relative path keeps its leading '..'. D:sounds has no backslash after the drive and
  // counts as relative. Text after a zero byte is dropped.
  const Case cases[] = {
      {"C:\\SYNTHS\\DX7", "/home/u/SYNTHS/DX7"},
      {"c:\\synths\\", "/home/u/synths"},
      {"\\banks\\x.bnk", "/home/u/banks/x.bnk"},
      {"icons\\a.ico", "icons/a.ico"},
      {"..\\up\\x.syx", "../up/x.syx"},
      {"D:sounds\\x.syx", "sounds/x.syx"},
      {"C:", "/home/u"},
      {"C:\\", "/home/u"},
      {"C:\\..\\..\\etc\\passwd", "/home/u/etc/passwd"},
      {"C:\\a\\.\\b\\..\\c", "/home/u/a/c"},
      {"\\\\server\\share\\f", "/home/u/server/share/f"},
      {"a\\\\b", "a/b"},
      {"~\\x", "~/x"},
      {"$HOME\\x", "$HOME/x"},
      {"C:\\A\0junk"s, "/home/u/A"},
      {"/home/me/banks/x.bnk", "/home/me/banks/x.bnk"},
      {"banks/x.bnk", "banks/x.bnk"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MapStoredPath(c.stored), c.mapped) << c.stored;

  // With "/" as root the join must not produce a double slash.
  SetStoredPathRootForTests("/");
  EXPECT_EQ(MapStoredPath("C:\\X"), "/X");
  EXPECT_EQ(MapStoredPath("C:\\"), "/");
  SetStoredPathRootForTests(std::nullopt);
}

TEST(MapStoredPath, RootIsTheHomeFolder) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) GTEST_SKIP() << "no HOME";
  EXPECT_EQ(StoredPathRoot(), home);
}
