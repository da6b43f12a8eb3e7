// Paths stored in old files ("C:\SYNTHS\DX7", "\banks\x.bnk", "icons\a.ico") made usable here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Backslashes become "/"; a drive ("C:") is dropped. A path from a drive's root or from the root
// ("\banks") then lies under StoredPathRoot(), with "." and ".." resolved so that it cannot
// climb above it; a relative path stays relative; a path with neither backslash nor drive is
// taken as it is (the program's own paths). Empty parts are dropped, the text stops at a zero
// byte, nothing is expanded (no "~", no "$VAR"). Only for reading.
std::string MapStoredPath(std::string_view storedPath);

// The folder that stands for the old drives' root: the user's home folder ("/" without one).
std::string StoredPathRoot();
void SetStoredPathRootForTests(std::optional<std::string> folder);
