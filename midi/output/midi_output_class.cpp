#include "midi/output/midi_output_class.h"

#include <limits>

#include "midi/output/TMidiOutput.h"
#include "platform/classlib/streaming/registry.h"

void RegisterMidiOutputClass() {
  RegisterClass<TMidiOutput>("TMidiOutput", "TComponent")
      .Integer(
          "DeviceID",
          [](TMidiOutput& port, std::int32_t device) {
            if (device < std::numeric_limits<std::int16_t>::min() ||
                device > std::numeric_limits<std::int16_t>::max())
              throw ERangeError("Range check error");
            port.SetDeviceID(static_cast<std::int16_t>(device));
          },
          0)
      .Event<TNotifyEvent>("Onmidioutput", &TMidiOutput::Onmidioutput);
}
