// What the send timer sends when it fires, without a window: the active edition window's sound, by
// the single-sound templates of the sound's own bank type (in a library, the sound's type), to that
// type's output device.
#pragma once

// Sends nothing, silently, without an active edition window, in design mode, without an output
// port, when the window holds no sound (a bank that gives up its list unbinds it) or its bank
// window has closed since, or when the sound's type does not ask for automatic sending. Otherwise: the before
// message and the message delay, the sound's dump, the after message and the delay, with "Sending ..." as the
// edition window's caption meanwhile. The caption comes back however the send ends; a failing send
// raises its error after that.
void SendActiveEditorSound();
