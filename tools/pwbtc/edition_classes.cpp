#include "tools/pwbtc/edition_classes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<std::string_view, 25> kEditionClasses = {
    "TMYEDIT",      "TSpinButton", "TSpinEdit",   "TMYSPIN",     "TMYLABEL2",  "TMYBITMAP",
    "TMYBUTTON",    "TMYENV",      "TMYSCROLL",   "TMYONOFF",    "TMYNUMEDIT", "TMYGAUGE",
    "TMYNAVIGATOR", "TMYCOMBO",    "TFEditor",    "TMidiOutput", "TMYMIXER",   "TTimerSpeedButton",
    "TSpeedButton", "TMYBOX",      "TMYCOMBOINC", "TMYGROUP",    "TMYMIDIBTN", "TMYNUMLB",
    "TMYVCOND",
};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool IsEditionClass(std::string_view className) {
  return std::any_of(kEditionClasses.begin(), kEditionClasses.end(),
                     [className](std::string_view known) { return EqualIgnoringCase(known, className); });
}
