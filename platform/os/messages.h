// Hidden message windows and PostMessage: the program's window messages between threads.
//
// A hidden window is a handle with a handler. Any thread may post to a handle; the messages are
// delivered on the GUI thread, in the order they were posted, by the Qt event loop (also inside
// modal loops). A post to a handle that is gone returns false, and deallocating a handle drops
// every message still waiting for it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>

using HWND = std::uintptr_t;  // 0 is never a valid handle; handles are never reused
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT MM_MIM_DATA = 0x03C3;
inline constexpr UINT MM_MOM_DONE = 0x03C9;

using MessageHandler = std::function<void(TMessage&)>;

// GUI thread only.
HWND AllocateHWnd(MessageHandler handler);
void DeallocateHWnd(HWND handle);

// Any thread; never blocks on the GUI thread.
bool PostMessage(HWND handle, UINT msg, WPARAM wParam, LPARAM lParam);

// Delivers every message posted so far, on the calling (GUI) thread. The event loop calls it;
// tests without an event loop may call it directly.
void DispatchPostedMessages();

// An exception that escapes a handler (window message or timer) is passed here instead of
// crossing the event loop. The class library installs the application's error box; without one
// the exception is dropped. Exceptions not derived from std::exception arrive as "Unknown error".
using DispatchErrorHandler = std::function<void(const std::exception&)>;
void SetDispatchErrorHandler(DispatchErrorHandler handler);
// Hands an exception caught at the top of an event to the installed error handler (GUI thread).
void ReportDispatchError(const std::exception& error);
// Runs the handler of an event; what it throws goes to ReportDispatchError (GUI thread).
void RunReportingErrors(const std::function<void()>& handler);
