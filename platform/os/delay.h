// Waiting a short time on the GUI thread without handling anything.
#pragma once

#include <cstdint>

// Returns once the clock (clock.h) has moved ms milliseconds on; ms <= 0 returns at once. No
// window message, timer or MIDI notice is handled meanwhile; other threads (the MIDI input) go on
// queueing. With a FakeClock it moves the fake time on instead and fires no timer.
void Delay(std::int32_t ms);
