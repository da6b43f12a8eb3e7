/*
 * Keeps two process-wide settings, the reported version and the beep handler, behind functions
 * that read or swap them. The version is atomic; the handler has no lock.
 */
#include "platform/os/system.h"

#include <atomic>

namespace {

constexpr std::uint32_t kDefaultVersion = 3 | (95 << 8);
std::atomic<std::uint32_t> reportedVersion{kDefaultVersion};

BeepService& beepService() {
  static BeepService service;
  return service;
}

}  // namespace

std::uint32_t GetVersion() {
  return reportedVersion.load();
}

std::int16_t WindowsVersion() {
  const std::uint32_t version = GetVersion();
  // For 3.95 this is 3 * 100 + 95 = 395.
  return static_cast<std::int16_t>((version & 0xFF) * 100 + ((version >> 8) & 0xFF));
}

void SetReportedVersionForTests(std::uint8_t major, std::uint8_t minor) {
  reportedVersion.store(static_cast<std::uint32_t>(major) | (static_cast<std::uint32_t>(minor) << 8));
}

void MessageBeep(std::uint32_t type) {
  // A copy: the service may replace itself.
  const BeepService service = beepService();
  if (service) service(type);
}

BeepService SetBeepService(BeepService service) {
  BeepService previous = std::move(beepService());
  beepService() = std::move(service);
  return previous;
}

BeepRecorder::BeepRecorder() {
  // The service holds this, so recorders that overlap must end in reverse order, each putting back
  // the one before.
  previous_ = SetBeepService([this](std::uint32_t type) { beeps_.push_back(type); });
}

BeepRecorder::~BeepRecorder() {
  SetBeepService(std::move(previous_));
}
