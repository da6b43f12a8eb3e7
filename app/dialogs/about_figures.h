// What the About window shows besides its pictures: the program's two addresses, whether the
// system is new enough to show them, and the memory and resource figures as texts.
#pragma once

#include <string>

inline constexpr const char* kHomePageAddress = "https://patchwright.example/";
inline constexpr const char* kMakersMailAddress = "mailto:pw@patchwright.example";
inline constexpr const char* kMakersCredit = "the Patchwright developers";

// The links and their heading need a system that reports version 3.95 or later.
inline bool ShowsOnlineLinks(int windowsVersion) {
  return windowsVersion > 394;
}

struct AboutFigures {
  std::string AvailMem;     // free memory, KB
  std::string MaxAvailMem;  // largest free block, KB
  std::string PGDI;         // free GDI resources, %
  std::string PUser;        // free USER resources, %
};

// The figures now, from the system's free memory and resources.
AboutFigures CurrentAboutFigures();
