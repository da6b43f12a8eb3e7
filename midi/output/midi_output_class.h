// Makes TMidiOutput known to the component-stream reader, so that a stored edition layout can
// hold an output port (which opens device 0 when it is made, like any other).
#pragma once

// Safe to call more than once.
void RegisterMidiOutputClass();
