#include "edition/tools/keyboard_notes.h"

#include <algorithm>

namespace {

constexpr std::array<int, 7> kWhiteKeys = {0, 2, 4, 5, 7, 9, 11};
constexpr int kWhiteKeyWidth = 12;
// Semitone k covers the x positions up to its bound that the earlier bounds leave.
constexpr std::array<int, 12> kUpperBounds = {8, 16, 20, 28, 36, 44, 52, 56, 64, 68, 76, 84};

std::uint8_t DataByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

std::uint8_t Status(std::uint8_t kind, int channelIndex) {
  return static_cast<std::uint8_t>(kind | std::clamp(channelIndex, 0, 15));
}

}  // namespace

std::uint8_t KeyboardNote(int x, int y, int height) {
  x = std::max(x, 0);
  int octave = x / kOctaveWidth;
  int within = x % kOctaveWidth;
  int semitone = 0;
  if (2 * y >= height) {
    semitone = kWhiteKeys[static_cast<size_t>(within / kWhiteKeyWidth)];
  } else {
    while (kUpperBounds[static_cast<size_t>(semitone)] < within) ++semitone;
  }
  return DataByte(octave * 12 + semitone + kLowestNote);
}

std::array<std::uint8_t, 3> NoteOnBytes(int channelIndex, int note, int velocity) {
  return {Status(0x90, channelIndex), DataByte(note), DataByte(velocity)};
}

std::array<std::uint8_t, 3> AllNotesOffBytes(int channelIndex) {
  return {Status(0xB0, channelIndex), 123, 0};
}
