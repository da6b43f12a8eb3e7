// The part every edition control's constructor shares: the window that owns it becomes its parent,
// it is named after its kind with the window's first free number (its hint too), placed at 5,5, and
// its mouse events go to the window's handlers.
#pragma once

#include <string>

#include "edition/params/edition_control_host.h"
#include "platform/classlib/controls/TWinControl.h"

class TComponent;
class TControl;

// What the window does with each of its controls at activation and after a change. Controls of
// kinds that show nothing keep the empty defaults.
class EditionControl {
 public:
  virtual ~EditionControl() = default;
  // Play mode (false) attaches the control's change handler; the layout mode is never used.
  virtual void SetDesignMode(bool) {}
  // Brings the control up to date after a change of data byte Index (-1: every parameter) that
  // Sender made, or nobody.
  virtual void Refresh(TObject*, std::int32_t) {}
  // A fader bank is refreshed also when one of its own faders made the change.
  virtual bool RefreshedAsSender() const { return false; }
};

// A container of edition controls: while WithInc is set, its controls take the window's group
// offset.
class EditionGroup {
 public:
  virtual ~EditionGroup() = default;
  virtual bool WithInc() const = 0;
};

// The host (Owner as an edition window), or nullptr when Owner is none.
EditionControlHost* InitEditionControl(TControl& control, TComponent* owner, const std::string& kind);
EditionControlHost* HostOf(const TComponent& control);

// Whether a change of data byte Index concerns a control bound to Lsb: every change for -1.
bool ChangeConcerns(const EditionParams& host, const TControl& control, std::int32_t index, std::int32_t lsb);
// Edition controls write nothing in the layout mode.
bool EditionDesignMode();
