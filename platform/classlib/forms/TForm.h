// A top-level window of the program. Its Width and Height are outer sizes (fixed frame metrics plus
// the menu bar); children go on the client area. Closing runs OnCloseQuery and OnClose(Action);
// ShowModal runs through the modal service so that tests answer it instead of blocking.
#pragma once

#include <QIcon>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/forms/frame_metrics.h"
#include "platform/classlib/graphics/TIcon.h"

class QMenuBar;
class QScrollArea;
class TMainMenu;
class TMenuItem;
class TButton;

using TBorderIcons = std::uint8_t;
inline constexpr TBorderIcons biSystemMenu = 1;
inline constexpr TBorderIcons biMinimize = 2;
inline constexpr TBorderIcons biMaximize = 4;

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

class TForm;

// HorzScrollBar: the client area scrolls sideways over Range pixels.
class TControlScrollBar {
 public:
  explicit TControlScrollBar(TForm& form) : form_(form) {}
  int Range() const { return range_; }
  void SetRange(int value);
  int Position() const;
  void SetPosition(int value);
  int Increment() const { return increment_; }
  void SetIncrement(int value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

 private:
  TForm& form_;
  int range_ = 0;
  int increment_ = 8;
  bool visible_ = true;
};

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;
  std::string ClassName() const override { return "TForm"; }

  QWidget* ClientWidget() const override;
  QWidget* ClientOrigin() const override;
  int ClientWidth() const override;
  int ClientHeight() const override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState value);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value);
  void SetIcon(const QIcon& icon);
  void SetIcon(const TIcon& icon) { SetIcon(icon.ToQIcon()); }
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }
  TControlScrollBar& HorzScrollBar() { return horzScrollBar_; }

  // The main menu, attached and detached at run time; a detached menu loses its shortcuts.
  TMainMenu* Menu() const { return menu_.Get(); }
  void SetMenu(TMainMenu* menu);
  // Rebuilds the menu bar after the attached menu's items changed.
  void MenuChanged();

  TWinControl* ActiveControl() const { return activeControl_.Get(); }
  void SetActiveControl(TWinControl* control);

  void SetVisible(bool value) override;
  // Raise or lower the window among the program's windows (the drag manager's stacking order).
  void BringToFront() override;
  void SendToBack() override;
  void Close();
  // Destroys the form after the current event (its owner must be the one holding it).
  void Release();
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int value);
  bool Modal() const { return modal_; }
  bool Active() const;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnResize;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // Called by the Screen's activation tracking.
  void Activated() { OnActivate(this); }
  void Deactivated() { OnDeactivate(this); }
  // The window manager asked to close the window; false keeps it open.
  bool CloseRequested();
  // The close rules: OnCloseQuery, then OnClose's Action; true when the form went away.
  bool CloseQuery();

  // Key routing: the attached menu's and the controls' popup menus' shortcuts, then dialog keys.
  bool HandleShortCut(std::uint16_t key, TShiftState shift, TWinControl* focused);
  bool HandleDialogKey(TWinControl& focused, std::uint16_t key, TShiftState shift);
  // Moves the focus to the next (or previous) control in tab order.
  void SelectNext(TWinControl* current, bool forward);
  bool FocusByAccelerator(std::uint16_t key);
  TButton* DefaultButton() const;
  TButton* CancelButton() const;

  // The modal service waits until ModalDone(); the real loop leaves through the exit it installs.
  bool ModalDone() const { return modalResult_ != mrNone; }
  void SetModalExit(std::function<void()> exit) { modalExit_ = std::move(exit); }
  // Ends a modal run without the close rules (an unanswered modal in a test).
  void AbortModal(int result) { modalResult_ = result; }
  void HandleResize() override;
  void HandleMove() override;
  void HandleFocusChange(TWinControl* control);

 protected:
  void ApplyGeometry() override;
  void ApplyVisibility() override {}
  void CaptionChanged() override;
  void ColorChanged() override;
  virtual void DoShow();
  void KeepUsableBesideModal();
  virtual void DoHide();

 private:
  friend class TControlScrollBar;
  void LayoutClient();
  void StoreWidgetBounds();
  void ApplyWindowFlags();
  FrameMetrics Frame() const { return FormFrame(borderStyle_); }
  bool HasMenuBar() const;

  QScrollArea* scroll_ = nullptr;
  QWidget* client_ = nullptr;
  QPointer<QMenuBar> menuBar_;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TFormStyle formStyle_ = fsNormal;
  bool keyPreview_ = false;
  bool shownOnce_ = false;
  bool besideModal_ = false;  // made usable beside the modal form that ran when it was shown
  bool modal_ = false;
  bool closing_ = false;
  int modalResult_ = mrNone;
  std::function<void()> modalExit_;
  TGuarded<TMainMenu> menu_;
  TGuarded<TWinControl> activeControl_;
  TControlScrollBar horzScrollBar_{*this};
};
