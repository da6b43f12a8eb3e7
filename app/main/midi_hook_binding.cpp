// pwapp imports the MIDI callback from libpwhook.so, so the loader links the library at start and
// the program does not start without it. The MIDI ports pass this address to midiOutOpen/midiInOpen.
#include "hook/pw_midi_handler.h"

[[gnu::used]] extern const MIDICALLBACK kMidiCallback = &PW_MIDI_HANDLER;
