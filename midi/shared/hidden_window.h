// A hidden message window owned by one object: its messages go to the handler given, and the
// window, with every message still waiting for it, goes away with the owner.
#pragma once

#include <utility>

#include "platform/os/messages.h"

class HiddenWindow {
 public:
  explicit HiddenWindow(MessageHandler handler) : handle_(AllocateHWnd(std::move(handler))) {}
  ~HiddenWindow() { DeallocateHWnd(handle_); }
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;

  HWND Handle() const { return handle_; }

 private:
  HWND handle_;
};
