// What buttons and containers ask of the edition window that holds them beyond its parameters: one
// of the window's popup actions, and the refresh of one of its controls. The edition window
// installs its own; until then nothing runs.
#pragma once

#include <cstdint>
#include <memory>

#include "edition/controls/button_rules.h"

class EditionControlHost;
class TControl;
class TObject;

class EditionWindowActions {
 public:
  virtual ~EditionWindowActions() = default;
  virtual void RunAction(EditionControlHost& window, EditionAction action) = 0;
  // The window's refresh of Control after a change of data byte Index by Sender.
  virtual void RefreshControl(EditionControlHost& window, TControl& control, TObject* sender,
                              std::int32_t index) = 0;
};

// Installs the window's actions and gives back the previous ones.
std::unique_ptr<EditionWindowActions> SetEditionWindowActions(std::unique_ptr<EditionWindowActions> actions);
EditionWindowActions& CurrentEditionWindowActions();
