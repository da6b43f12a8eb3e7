// Open handles by number. Numbers come from one counter for inputs and outputs, start at 1 and are
// never reused, so a closed or foreign handle is never mistaken for an open one.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/mmsystem.h"

HMIDI NextMidiHandle();

template <class Device>
class HandleTable {
 public:
  HMIDI Add(std::shared_ptr<Device> device) {
    HMIDI handle = NextMidiHandle();
    std::lock_guard guard(lock_);
    devices_.emplace(handle, std::move(device));
    return handle;
  }
  std::shared_ptr<Device> Find(HMIDI handle) {
    std::lock_guard guard(lock_);
    auto it = devices_.find(handle);
    return it == devices_.end() ? nullptr : it->second;
  }
  void Remove(HMIDI handle) {
    std::lock_guard guard(lock_);
    devices_.erase(handle);
  }
  template <class Predicate>
  bool Any(Predicate&& p) {
    std::lock_guard guard(lock_);
    for (auto& [handle, device] : devices_)
      if (p(*device)) return true;
    return false;
  }

 private:
  std::mutex lock_;
  std::unordered_map<HMIDI, std::shared_ptr<Device>> devices_;
};

// The function and instance given at open.
struct MidiClientCallback {
  MIDICALLBACK function = nullptr;
  DWORD_PTR instance = 0;
  void operator()(HMIDI handle, UINT msg, DWORD_PTR p1, DWORD_PTR p2) const {
    if (function) function(handle, msg, instance, p1, p2);
  }
};

struct MidiOpenRequest {
  MidiCall call;                                      // the call a test may make fail
  const std::vector<std::string> MidiSystem::*ports;  // the system's outputs or inputs
  UINT deviceId;
  DWORD_PTR callback;
  DWORD_PTR instance;
  DWORD flags;
};

// The checks every open makes before it touches a port, in this order: the handle pointer
// (*handle is then cleared), a MIDI system, an injected failure, the flags and the callback, the
// device number. MMSYSERR_NOERROR with the system and the callback to use, or the error.
MMRESULT BeginMidiOpen(HMIDI* handle, const MidiOpenRequest& request,
                       std::shared_ptr<const MidiSystem>& system, MidiClientCallback& callback);

// A header argument: not nil and of our size.
inline bool ValidMidiHeader(const MIDIHDR* header, UINT headerSize) {
  return header != nullptr && headerSize == sizeof(MIDIHDR);
}
