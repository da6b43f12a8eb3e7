#include "edition/tools/keyboard_notes.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::array<std::uint8_t, 3>;

TEST(KeyboardNotesTest, TheLowerHalfPlaysWhiteKeysAndTheUpperHalfEverySemitone) {
  struct Case {
    int x, y;
    int note;
  } cases[] = {
      {0, 30, 24},                           // octave 0, semitone 0
      {13, 30, 26},                          // lower half at x 13: D
      {13, 10, 25},                          // upper half at x 13: C sharp
      {8, 10, 24},                           // a bound belongs to its own semitone
      {9, 10, 25},    {84 * 3 + 56, 0, 67},  // octave 3, bound 56: semitone 7
      {587, 41, 107},                        // the last pixel: B of octave 6
      {83, 0, 35},    {10000, 30, 127},      // beyond the keyboard, still a MIDI note
      {-20, 30, 24},  {13, 21, 26},          // half the height counts as the lower half
      {13, 20, 25},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyboardNote(c.x, c.y, 42), c.note) << c.x << "," << c.y;
}

TEST(KeyboardNotesTest, NoteOnAndAllNotesOffBytes) {
  EXPECT_EQ(NoteOnBytes(2, 60, 120), (Bytes{0x92, 0x3C, 0x78}));  // channel 3
  EXPECT_EQ(NoteOnBytes(0, 24, 0), (Bytes{0x90, 0x18, 0x00}));
  EXPECT_EQ(NoteOnBytes(20, 300, 200), (Bytes{0x9F, 0x7F, 0x7F}));  // kept within their ranges
  EXPECT_EQ(AllNotesOffBytes(0), (Bytes{0xB0, 0x7B, 0x00}));        // controller 123, value 0
  EXPECT_EQ(AllNotesOffBytes(15), (Bytes{0xBF, 0x7B, 0x00}));
}

}  // namespace
