// What the program asks of the system: its version and the warning beep.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The version the program sees, encoded as the system reports it: major version in the low byte,
// minor in the next. Reports 3.95 unless a test chose another.
std::uint32_t GetVersion();
// Major x 100 + minor of GetVersion(): 395 by default.
std::int16_t WindowsVersion();
// Tests: the version that GetVersion reports (3.95 again after the test).
void SetReportedVersionForTests(std::uint8_t major, std::uint8_t minor);

// The warning beep. The type (0 = the standard beep) goes to the beep service; without one
// installed the beep is silent. The class library installs the desktop's beep.
using BeepService = std::function<void(std::uint32_t type)>;
void MessageBeep(std::uint32_t type);
// Installs a service and returns the previous one.
BeepService SetBeepService(BeepService service);

// Tests: records every beep while alive, then puts the previous service back. GUI thread.
class BeepRecorder {
 public:
  BeepRecorder();
  ~BeepRecorder();
  BeepRecorder(const BeepRecorder&) = delete;
  BeepRecorder& operator=(const BeepRecorder&) = delete;
  const std::vector<std::uint32_t>& Beeps() const { return beeps_; }

 private:
  std::vector<std::uint32_t> beeps_;
  BeepService previous_;
};
