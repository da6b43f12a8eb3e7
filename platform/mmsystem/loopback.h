// The in-process MIDI system for tests: output k is wired to input k. Tests set the ports, read
// what went out on the wire, inject input at a chosen time and make any service call fail.
//
// Deterministic mode: nothing moves until the test calls LoopbackPump(), which runs the callbacks
// on the test's thread. Threaded mode: output workers and input delivery run on their own threads,
// as with a real system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mmsystem/backend.h"

enum class LoopbackMode { Deterministic, Threaded };

std::shared_ptr<MidiBackend> MakeLoopbackBackend(LoopbackMode mode);

// Selects a new loopback with `outputs` ports "Loopback Out k" and `inputs` ports "Loopback In k".
void LoopbackInstall(LoopbackMode mode, unsigned outputs = 2, unsigned inputs = 2);

// The hooks below act on the loopback installed last.
void LoopbackSetPorts(std::vector<std::string> outputs, std::vector<std::string> inputs);
void LoopbackSetClock(DWORD ms);  // the loopback's time; input timestamps count from midiInStart
DWORD LoopbackClock();
// Bytes arriving at input `device` at loopback time `atMs` (which also becomes the clock).
void LoopbackInject(unsigned device, std::vector<std::uint8_t> bytes, DWORD atMs);
// The messages output `device` put on the wire since the last call, in wire order.
std::vector<std::vector<std::uint8_t>> LoopbackTakeWire(unsigned device);
// The next `times` calls of `call` return `code` and do nothing.
void LoopbackFail(MidiCall call, MMRESULT code, int times = 1);
// Opening a port of the system fails (the service reports MIDIERR_NODEVICE).
void LoopbackFailPortOpen(bool fail);
// Deterministic mode: runs every pending delivery and callback; returns how many ran.
int LoopbackPump();
// Either mode: returns once nothing is pending (pumping in deterministic mode).
void LoopbackSettle();
