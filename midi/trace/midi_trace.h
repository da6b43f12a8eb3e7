// The MIDI ports' trace: each device operation and each message sent or read is offered to the
// installed sink (the trace window), which shows it or, while hidden, drops it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Text, the data shown (nullptr and 0 when none) and a packed short message (0 when none).
using MidiTraceSink = std::function<void(std::string_view text, const void* data, std::int32_t size,
                                         std::int32_t shortMessage)>;

// An empty sink removes the one installed. GUI thread only, like the ports.
void SetMidiTraceSink(MidiTraceSink sink);
void MidiTrace(std::string_view text, const void* data = nullptr, std::int32_t size = 0,
               std::int32_t shortMessage = 0);

// From now on what the MIDI system says about its devices (RtMidi's warnings and errors) is
// traced as well, one line each, on the GUI thread.
void TraceDriverMessages();

// The line the trace window shows: the text; " {size}" and the first 32 data bytes in hex when
// there is data; the status and the two data bytes of a positive short message. At most 255
// characters.
std::string TraceLine(std::string_view text, const void* data, std::int32_t size, std::int32_t shortMessage);
