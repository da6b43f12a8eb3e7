#include "app/multicopy/format_choices.h"

#include "core/banktype/TSLIST.h"

std::vector<FormatChoice> FormatChoices(const TSLIST& bankTypes) {
  std::vector<FormatChoice> choices;
  for (int t = 0; t < bankTypes.Count(); ++t) {
    const TSET& type = *bankTypes.Objects(t);
    for (int f = 0; f < type.ImportFormats.Count(); ++f)
      choices.push_back({type.Name + " - " + type.ImportFormats.Strings(f), type.ImportFormats.Objects(f)});
  }
  return choices;
}

int KeptFormatIndex(int previous, int count) {
  if (count == 0) return -1;
  return previous >= 0 && previous < count ? previous : 0;
}
