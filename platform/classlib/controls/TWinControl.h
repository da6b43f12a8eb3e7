// A control with a window of its own: children, tab order, focus and keyboard events.
#pragma once

#include <vector>

#include "platform/classlib/controls/TControl.h"

class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  std::string ClassName() const override { return "TWinControl"; }

  // Windowless children first, then windowed ones, each group in creation order.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;  // raises EListError on a bad index
  // The widget children are placed on (a form's client area, a notebook's page).
  virtual QWidget* ClientWidget() const { return Widget(); }

  int TabOrder() const;
  void SetTabOrder(int value);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value) { tabStop_ = value; }
  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();
  // Whether the focus last arrived by a mouse press (an edit selects its text only otherwise).
  bool FocusFromClick() const { return focusFromClick_; }
  // Whether a click gives the control the focus; Tab and SetFocus always may. A control that
  // holds windowed children turns it off so that a press on a child leaves the focus alone.
  void SetClickFocus(bool value);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Keyboard, from the event filter; false leaves the key to the widget.
  virtual bool HandleKeyDown(std::uint16_t& key, TShiftState shift);
  virtual bool HandleKeyPress(char& key);
  virtual void HandleFocusIn();
  virtual void HandleFocusOut();
  // Keys a control keeps for itself instead of the form's dialog keys (Return for the Default
  // button, Escape for the Cancel button, Tab for the focus).
  virtual bool WantsReturns() const { return false; }
  virtual bool WantsEscape() const { return false; }
  virtual bool WantsTabs() const { return false; }
  // Text fields keep Ctrl+C, Ctrl+V and Ctrl+X from popup-menu shortcuts.
  virtual bool IsTextField() const { return false; }

  // The controls focusable by Tab, in TabOrder, depth first.
  void CollectTabList(std::vector<TWinControl*>& list) const;
  // Lays out the aligned children (top, bottom, left, right, then client) in the client area.
  void Realign();
  void HandleResize() override;

 protected:
  TWinControl(TComponent* owner, QWidget* widget, bool windowed = true);
  // A plain windowed control of the program's own: a container its children paint on.
  explicit TWinControl(TComponent* owner);
  // Takes the focus as a click on the control gives it.
  void FocusByClick();
  virtual void DoEnter() { OnEnter(this); }
  // Wrappers with their own exit rule run it before OnExit.
  virtual void DoExit() { OnExit(this); }

 private:
  friend class TControl;
  friend class ControlEventFilter;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  std::vector<TControl*> tabList_;  // windowed children in tab order
  std::vector<TControl*> controls_;
  bool tabStop_ = false;
  bool focusFromClick_ = false;
  bool aligning_ = false;
  int helpContext_ = 0;
};
