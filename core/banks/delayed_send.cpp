#include "core/banks/delayed_send.h"

namespace {

std::unique_ptr<DelayedSendHost>& HostSlot() {
  static std::unique_ptr<DelayedSendHost> host = std::make_unique<RecordingDelayedSendHost>();
  return host;
}

EditionWindow* activeEditor = nullptr;

}  // namespace

std::unique_ptr<DelayedSendHost> SetDelayedSendHost(std::unique_ptr<DelayedSendHost> host) {
  if (!host) host = std::make_unique<RecordingDelayedSendHost>();
  std::swap(HostSlot(), host);
  return host;
}

DelayedSendHost& CurrentDelayedSendHost() {
  return *HostSlot();
}

void RestartDelayedSend() {
  CurrentDelayedSendHost().Restart();
}

void SendDelayedNow() {
  CurrentDelayedSendHost().TimerTimer();
}

EditionWindow* ActiveEditor() {
  return activeEditor;
}

void SetActiveEditor(EditionWindow* editor) {
  activeEditor = editor;
}
