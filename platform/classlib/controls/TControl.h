// The root of every control: one Qt widget, the class library's geometry, visibility, captions,
// hints, cursors and mouse events. The widget never leaks to callers; forms, the drag manager and
// tests reach it through Widget() only to drive or grab it.
//
// The widget lives exactly as long as the control: the control deletes it, and a parent control
// going first hands its children's widgets back (~TWinControl) instead of letting Qt delete them.
// So no member ever checks for a missing widget.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/classlib/base/objects.h"
#include "platform/classlib/controls/events.h"
#include "platform/classlib/controls/guarded.h"
#include "platform/classlib/graphics/TFont.h"
#include "platform/classlib/graphics/colors.h"
#include "platform/classlib/graphics/geometry.h"

class TWinControl;
class TForm;
class TPopupMenu;

class TControl : public TComponent, public TLifeToken {
 public:
  ~TControl() override;
  std::string ClassName() const override { return "TControl"; }

  QWidget* Widget() const { return widget_; }
  // The widget whose top-left corner is client point 0,0 (a form's lies below its menu bar).
  virtual QWidget* ClientOrigin() const { return widget_; }
  // The control a widget belongs to (walking up to the nearest one), or nullptr.
  static TControl* FromWidget(const QWidget* widget);

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form holding this control (itself for a form), or nullptr.
  TForm* ParentForm() const;
  // Windowed controls take focus and keys; windowless ones are painted on their parent.
  bool Windowed() const { return windowed_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  void SetClientWidth(int value) { SetWidth(width_ - ClientWidth() + value); }
  void SetClientHeight(int value) { SetHeight(height_ - ClientHeight() + value); }
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible here and in every parent.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& value) { SetCaption(value); }

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  // An opaque control fills its whole background with its colour before its children paint.
  void SetOpaque(bool value);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);

  // Changing the font clears ParentFont; a parent's new font reaches children with ParentFont.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);

  int Cursor() const { return cursor_; }
  void SetCursor(int value);

  TPopupMenu* PopupMenu() const { return popupMenu_.Get(); }
  void SetPopupMenu(TPopupMenu* menu);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  // Off by default: OnMouseMove then runs only while a button is held (the press captures the
  // mouse). On, it also runs for a pointer passing over the control with no button down.
  bool MouseTracking() const { return mouseTracking_; }
  void SetMouseTracking(bool value);

  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode value) { dragMode_ = value; }
  bool Dragging() const;
  void BeginDrag(bool immediate);

  virtual void BringToFront();
  virtual void SendToBack();
  void Invalidate();
  // Paints at once, processing no other message.
  void Repaint();
  void Update() { Repaint(); }

  // Runs OnClick; buttons add their ModalResult.
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  // Called by the layer's event filter; return true when the event is used up.
  virtual bool HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global);
  virtual bool HandleMouseDoubleClick(TMouseButton button, TShiftState shift, TPoint local);
  virtual bool HandleMouseRelease(TMouseButton button, TShiftState shift, TPoint local, TPoint global);
  virtual bool HandleMouseMove(TShiftState shift, TPoint local, TPoint global);
  virtual void HandleResize();
  // The widget was moved; only a window can be moved by anyone but the layer (the window manager).
  virtual void HandleMove() {}
  // Painting of custom-drawn controls; called from the widget's paint event.
  virtual void Paint() {}

  // Overridable reactions of the class library's controls.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void DblClick() { OnDblClick(this); }
  virtual void Resize() {}

  // The colour the control paints its background with (its own, or the parent's).
  TColor EffectiveColor() const;
  bool EffectiveShowHint() const;

 protected:
  // Takes the widget over; it is deleted with the control.
  TControl(TComponent* owner, QWidget* widget, bool windowed);

  // Text the user typed: kept without running CaptionChanged again.
  void StoreCaption(const std::string& value) { caption_ = value; }
  // Presses on an inner widget that covers the control (a scroll area's viewport) raise the
  // control's mouse events and drags, at the control's client coordinates.
  void WatchInnerWidget(QWidget* inner);
  // Sets the palette role (Window or Base) the control's colour paints.
  void ApplyColorRole(int role);

  // Hooks for the wrappers.
  virtual void CaptionChanged() {}
  virtual void ColorChanged();
  virtual void EnabledChanged() {}
  virtual void FontChanged();
  // Whether a left press and release on the control raise OnClick (buttons have their own).
  bool clicksFromMouse_ = true;

 protected:
  // Forms place their widget inside the frame; everything else at its bounds.
  virtual void ApplyGeometry();
  virtual void ApplyVisibility();
  // Records bounds the window manager or a layout gave the widget, without moving it again.
  void StoreBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }

 private:
  void ApplyHint();
  void TakeParentFont();
  void ApplyFont();
  friend class TWinControl;

  QWidget* const widget_;
  QPointer<QObject> filter_;
  std::vector<QPointer<QWidget>> innerWidgets_;
  TWinControl* parent_ = nullptr;
  bool windowed_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  TColor color_ = clBtnFace;
  TFont font_;
  bool parentFont_ = true;
  bool takingParentFont_ = false;
  bool parentColor_ = false;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  int cursor_ = 0;
  TGuarded<TPopupMenu> popupMenu_;
  TAlign align_ = alNone;
  TDragMode dragMode_ = dmManual;
  bool mouseTracking_ = false;
  bool leftPressed_ = false;       // a left press began on the control: its release clicks
  bool clickAfterDouble_ = false;  // the release after a double click clicks no more
};
