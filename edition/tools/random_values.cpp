#include "edition/tools/random_values.h"

#include <array>
#include <cctype>
#include <string_view>

#include "platform/classlib/base/runtime.h"

namespace {

constexpr std::array<std::string_view, 40> kVowels = {
    "a", "a",  "a",  "a",  "a",  "e",  "e",  "e",  "a",  "a",  "a",  "e", "e", "e",
    "e", "ie", "ue", "i",  "i",  "i",  "i",  "o",  "o",  "o",  "o",  "u", "u", "u",
    "y", "au", "ai", "eu", "oi", "on", "an", "en", "in", "ou", "oy", "ui"};
constexpr std::array<std::string_view, 50> kConsonants = {
    "b",  "b", "c",  "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",  "n",  "p",  "r",  "s",  "t", "s",
    "t",  "c", "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",  "n",  "p",  "r",  "s",  "t",  "v", "w",
    "wh", "x", "st", "tr", "ch", "pl", "pr", "cl", "cr", "vr", "fl", "fr", "gr", "gl", "br", "bl"};
constexpr std::array<std::string_view, 15> kEndings = {" ?", " !", "!!!", "...", "+", "0", "1", "s",
                                                       "t",  "l",  "s",   "s",   "s", "s", "x"};
constexpr std::array<std::string_view, 25> kFixedNames = {
    "A sound ???", "Strange one", "Good snd ?", "Bizarre", "Random ...",    "Coucou !",    "What ?",
    "Comment ?",   "Pardon ?",    "Hein ?",     "?",       "!!!",           "Glop !",      "Pas glop !",
    "Okaaay ...",  "Destroy",     "Inaudible",  "Nul",     "Pas mieux ...", "Super son !", "MIDI ++",
    "MIDI --",     "Best sound",  "Keep me !",  "1+1=2"};

// An entry drawn uniformly, by its 1-based number as RandomNear(1, size) gives it.
template <size_t N>
std::string_view Draw(const std::array<std::string_view, N>& table) {
  return table[RandomNear(1, static_cast<std::int32_t>(N)) - 1];
}

std::string BuiltName() {
  std::string name;
  if (RandomNear(1, 4) == 1) name += Draw(kVowels);
  name += Draw(kConsonants);
  name += Draw(kVowels);
  if (RandomBetween(1, 500) == 1) name += "-";
  name += Draw(kConsonants);
  name += Draw(kVowels);
  if (RandomNear(1, 20) == 1) name += Draw(kEndings);
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

std::int32_t RandomBetween(std::int32_t a, std::int32_t b) {
  std::int64_t count = std::int64_t{b} - a + 1;
  if (count <= 1) return a;
  if (count > INT32_MAX) count = INT32_MAX;
  return static_cast<std::int32_t>(a + Random(static_cast<std::int32_t>(count)));
}

std::uint8_t RandomNear(std::int32_t a, std::int32_t b) {
  std::int32_t from = ((a % 256) + 256) % 256;
  std::int32_t count = ((b - from) % 256 + 256) % 256 + 1;
  return static_cast<std::uint8_t>((from + Random(count)) % 256);
}

std::string RandomSoundName(std::uint8_t length, std::uint8_t nameCase) {
  std::int32_t n = RandomBetween(1, 30000);
  std::string name = n <= 25 ? std::string(kFixedNames[static_cast<size_t>(n - 1)]) : BuiltName();
  name.resize(length, ' ');
  if (nameCase == 1 || nameCase == 2)
    for (char& c : name)
      c = static_cast<char>(nameCase == 1 ? std::tolower(static_cast<unsigned char>(c))
                                          : std::toupper(static_cast<unsigned char>(c)));
  return name;
}
