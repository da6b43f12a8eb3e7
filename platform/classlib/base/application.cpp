#include "platform/classlib/base/application.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "platform/os/messages.h"

namespace {

std::string RunningExecutable() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.string();
}

TApplication& Instance() {
  static TApplication instance;
  return instance;
}

}  // namespace

TApplication* const Application = &Instance();

TApplication::TApplication() : TComponent(nullptr), exeName_(RunningExecutable()) {
  Title = std::filesystem::path(exeName_).stem().string();
  // Exceptions thrown by posted-message handlers end in the error box, not in the event loop.
  SetDispatchErrorHandler([this](const std::exception& e) { HandleExceptionObject(e); });
}

std::string ErrorBoxText(const std::string& message) {
  if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
  return message + ".";
}

void TApplication::ShowException(const std::exception& e) {
  // The run time's own text for it names a type, not the trouble.
  const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
  ShowErrorBox(ErrorBoxText(outOfMemory ? "Out of memory" : e.what()), Title);
}

void TApplication::HandleExceptionObject(const std::exception& e) {
  if (OnException)
    OnException(this, e);
  else
    ShowException(e);
}

void TApplication::HandleException(TObject*) {
  try {
    throw;
  } catch (const std::exception& e) {
    HandleExceptionObject(e);
  } catch (...) {
    HandleExceptionObject(std::runtime_error("Unknown exception"));
  }
}
