// The MIDI callback library's one export: the function the MIDI services call back for every open
// port, given with CALLBACK_FUNCTION and the port's MidiCallbackInfo as the instance value.
//
// Input (MM_MIM_DATA, MM_MIM_LONGDATA, MM_MIM_LONGERROR): active sensing and timing clock are
// dropped, and so is everything for a nil instance, short messages when SysExOnly is set, and
// everything when there is no ring. Anything else is queued in the ring and MM_MIM_DATA posted to
// the port's window; a full ring drops it and posts WM_USER. MM_MOM_DONE is posted on with the
// header as lParam. Every other message is ignored.
#pragma once

#include "platform/mmsystem/mmsystem.h"

extern "C" __attribute__((visibility("default"))) void PW_MIDI_HANDLER(HMIDI device, UINT message,
                                                                       DWORD_PTR instance, DWORD_PTR param1,
                                                                       DWORD_PTR param2);
