// Open handles by number. Numbers come from one counter for inputs and outputs, start at 1 and are
// never reused, so a closed or foreign handle is never mistaken for an open one.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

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

// Checks the open flags and callback: MMSYSERR_NOERROR and the callback, or the error.
MMRESULT CheckOpenArguments(DWORD_PTR callback, DWORD_PTR instance, DWORD flags, MidiClientCallback& out);
