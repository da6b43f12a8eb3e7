// The format chooser's list: every import format of every bank type, as "type - format".
#pragma once

#include <string>
#include <vector>

class TSLIST;
struct ImportFormat;

struct FormatChoice {
  std::string Text;
  const ImportFormat* Format = nullptr;
  bool operator==(const FormatChoice&) const = default;
};

// Bank types in list order, each one's formats in their order.
std::vector<FormatChoice> FormatChoices(const TSLIST& bankTypes);
// The index to select again after a refill: the previous one while it is inside the list, else 0
// (-1 for an empty list).
int KeptFormatIndex(int previous, int count);
