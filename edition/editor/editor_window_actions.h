// The edition window's own answers to its buttons and containers: its popup actions and its
// refresh of one control.
#pragma once

#include "edition/controls/window_actions.h"
#include "edition/editor/TFEditor.h"

class TFEditorActions : public EditionWindowActions {
 public:
  void RunAction(EditionControlHost& host, EditionAction action) override {
    auto* window = dynamic_cast<TFEditor*>(&host);
    if (!window) return;
    switch (action) {
      case EditionAction::SaveSound:
        return window->SaveSound();
      case EditionAction::RestoreSound:
        return window->RestoreSound();
      case EditionAction::StartStopAudition:
        return window->StartStopAudition();
      case EditionAction::SendWholeBank:
        return window->SendWholeBank();
      case EditionAction::RandomizeSound:
        return window->RandomizeSound();
      case EditionAction::QuadraticMixture:
        return window->QuadraticMixture();
      case EditionAction::CloseWindow:
        return window->CloseWindow();
      case EditionAction::ShowVirtualKeyboard:
        return window->ShowVirtualKeyboard();
    }
  }
  void RefreshControl(EditionControlHost& host, TControl& control, TObject* sender,
                      std::int32_t index) override {
    if (auto* window = dynamic_cast<TFEditor*>(&host)) window->RefreshControl(&control, sender, index);
  }
};
