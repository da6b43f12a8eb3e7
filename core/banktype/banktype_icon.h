// The icon of a bank type's bank windows, named by IconText: "*** Icon" and a number picks one of
// the program's icons Icon00..Icon11, anything else is the path of an icon file.
#pragma once

#include <memory>
#include <string>

class TIcon;

struct BankTypeIconSource {
  enum class Kind { None, BuiltIn, File };
  Kind kind = Kind::None;
  int builtInNumber = -1;  // 0..11 for BuiltIn
  std::string path;        // for File: the stored path made usable here
  bool operator==(const BankTypeIconSource&) const = default;
};

// Where the icon comes from; a number outside 0..11 gives None. A relative file path is taken
// from the program's folder.
BankTypeIconSource IconSourceOf(const std::string& iconText);
// The icon, or nullptr when there is none: no such built-in icon, a missing file or one that is
// not a readable icon. Never raises.
std::shared_ptr<TIcon> LoadBankTypeIcon(const std::string& iconText);
