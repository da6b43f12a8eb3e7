// The event the fader bank and the envelope raise for the fader or point that changed.
#pragma once

#include <cstdint>

#include "platform/classlib/base/events.h"

using TNOTIFYINDEX = TEvent<void(TObject* Sender, std::uint8_t Index)>;
