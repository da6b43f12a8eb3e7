// The virtual keyboard: which note a click on its seven octaves plays, and the bytes it sends.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kOctaveWidth = 84;
// Seven octaves from note 24.
inline constexpr int kLowestNote = 24;

// The note under a click at X, Y on a keyboard Height pixels high: the lower half holds the white
// keys only, the upper half the black keys between them. Always within 0..127.
std::uint8_t KeyboardNote(int x, int y, int height);

// Note On of Note at Velocity on channel 1..16 (channel index 0..15), and the controller 123 value
// 0 that releasing the mouse sends in place of a Note Off.
std::array<std::uint8_t, 3> NoteOnBytes(int channelIndex, int note, int velocity);
std::array<std::uint8_t, 3> AllNotesOffBytes(int channelIndex);
