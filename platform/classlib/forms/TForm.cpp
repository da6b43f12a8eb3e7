#include "platform/classlib/forms/TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/captions.h"
#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/dragdrop/drag_manager.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/modal_service.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "platform/classlib/menus/TPopupMenu.h"

namespace {

// The top-level window: window-manager closes and activations go through the form's rules.
class FormWidget : public QWidget {
 public:
  FormWidget() { setAttribute(Qt::WA_DeleteOnClose, false); }
  TForm* form = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override {
    bool closed = false;
    RunHandler([&] { closed = form && form->CloseRequested(); });
    if (!closed) event->ignore();
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && form && isVisible())
      RunHandler([this] { Screen().Activate(form); });
    return QWidget::event(event);
  }
};

template <class T>
void ForEachControl(const TWinControl& parent, const T& visit) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* child = parent.Controls(i);
    visit(*child);
    if (auto* win = dynamic_cast<TWinControl*>(child)) ForEachControl(*win, visit);
  }
}

TButton* FindButton(const TForm& form, bool (TButton::*flag)() const) {
  TButton* found = nullptr;
  ForEachControl(form, [&](TControl& c) {
    auto* button = dynamic_cast<TButton*>(&c);
    if (!found && button && (button->*flag)() && button->Showing() && button->Enabled()) found = button;
  });
  return found;
}

int HelpContextOf(const TControl* control) {
  for (; control; control = control->Parent())
    if (auto* win = dynamic_cast<const TWinControl*>(control); win && win->HelpContext() != 0)
      return win->HelpContext();
  return 0;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner, new FormWidget, true) {
  auto* top = static_cast<FormWidget*>(Widget());
  top->form = this;
  top->setFocusPolicy(Qt::NoFocus);
  scroll_ = new QScrollArea(top);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidgetResizable(true);
  scroll_->setFocusPolicy(Qt::NoFocus);
  client_ = new QWidget;
  client_->setAutoFillBackground(true);
  scroll_->setWidget(client_);
  SetVisible(false);
  Screen().AddForm(this);
  ApplyWindowFlags();
  ColorChanged();
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  RunHandler([this] { OnDestroy(this); });
  Screen().RemoveForm(this);
  FormDestroyed(this);
  menu_ = nullptr;
  delete menuBar_.data();
  // The controls go before the window that holds their widgets.
  while (ComponentCount() > 0) RemoveComponent(Components(ComponentCount() - 1));
  static_cast<FormWidget*>(Widget())->form = nullptr;
}

QWidget* TForm::ClientWidget() const {
  return client_;
}

// The visible client area: below the menu bar, still while the client scrolls sideways.
QWidget* TForm::ClientOrigin() const {
  return scroll_->viewport();
}

bool TForm::HasMenuBar() const {
  return menuBar_ != nullptr;
}

int TForm::ClientWidth() const {
  return FormClientSize(borderStyle_, Width(), Height(), HasMenuBar()).width;
}

int TForm::ClientHeight() const {
  int height = FormClientSize(borderStyle_, Width(), Height(), HasMenuBar()).height;
  if (scroll_->horizontalScrollBar()->isVisible()) height -= scroll_->horizontalScrollBar()->height();
  return height < 0 ? 0 : height;
}

void TForm::ApplyGeometry() {
  FrameMetrics f = Frame();
  ClientSize inner = FormClientSize(borderStyle_, Width(), Height(), false);
  Widget()->setGeometry(Left() + f.border, Top() + f.border + f.caption, inner.width, inner.height);
  if (borderStyle_ != bsSizeable) Widget()->setFixedSize(inner.width, inner.height);
  LayoutClient();
  Realign();
}

void TForm::LayoutClient() {
  QWidget* top = Widget();
  int menuHeight = HasMenuBar() ? kMenuBarHeight : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, top->width(), kMenuBarHeight);
  scroll_->setGeometry(0, menuHeight, top->width(), std::max(0, top->height() - menuHeight));
  client_->setMinimumWidth(horzScrollBar_.Range());
  bool scrolls = horzScrollBar_.Visible() && horzScrollBar_.Range() > top->width();
  scroll_->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TForm::StoreWidgetBounds() {
  QRect g = Widget()->geometry();
  FrameMetrics f = Frame();
  // The menu bar lies inside the widget, so its height is part of the widget's.
  StoreBounds(g.x() - f.border, g.y() - f.border - f.caption, g.width() + 2 * f.border,
              g.height() + 2 * f.border + f.caption);
}

// The window manager moved the window (the user dragged its title bar): later changes of size
// and the stored bank positions start from where it is now.
void TForm::HandleMove() {
  StoreWidgetBounds();
}

void TForm::HandleResize() {
  StoreWidgetBounds();
  LayoutClient();
  Realign();
  OnResize(this);
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  borderStyle_ = value;
  if (value == bsSizeable) {
    Widget()->setMinimumSize(0, 0);
    Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  ApplyWindowFlags();
  ApplyGeometry();
}

void TForm::SetBorderIcons(TBorderIcons value) {
  borderIcons_ = value;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (borderStyle_ == bsNone) flags |= Qt::FramelessWindowHint;
  if (borderStyle_ != bsNone) flags |= Qt::WindowTitleHint;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  bool sizeIcons = borderStyle_ != bsDialog;
  if (sizeIcons && (borderIcons_ & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
  if (sizeIcons && (borderIcons_ & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  bool wasVisible = Widget()->isVisible();
  Widget()->setWindowFlags(flags);
  if (wasVisible) Widget()->show();
}

void TForm::SetWindowState(TWindowState value) {
  windowState_ = value;
  Qt::WindowStates state = value == wsMinimized   ? Qt::WindowMinimized
                           : value == wsMaximized ? Qt::WindowMaximized
                                                  : Qt::WindowNoState;
  Widget()->setWindowState(state);
}

void TForm::SetFormStyle(TFormStyle value) {
  formStyle_ = value;
  ApplyWindowFlags();
}

void TForm::SetIcon(const QIcon& icon) {
  Widget()->setWindowIcon(icon);
}

void TForm::CaptionChanged() {
  Widget()->setWindowTitle(ToQString(Caption()));
}

void TForm::ColorChanged() {
  TWinControl::ColorChanged();
  if (!client_) return;
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ColorToQColor(EffectiveColor()));
  client_->setPalette(palette);
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_.Get() && (menu != nullptr) == HasMenuBar()) return;
  menu_ = menu;
  delete menuBar_.data();
  if (menu) {
    menuBar_ = new QMenuBar(Widget());
    menu->BuildMenuBar(*menuBar_);
    menuBar_->show();
  }
  LayoutClient();
  Realign();
}

void TForm::MenuChanged() {
  if (!menuBar_ || !menu_) return;
  menuBar_->clear();
  menu_->BuildMenuBar(*menuBar_);
}

void TForm::SetActiveControl(TWinControl* control) {
  activeControl_ = control;
  if (control && control->CanFocus()) control->SetFocus();
}

void TForm::HandleFocusChange(TWinControl* control) {
  activeControl_ = control;
}

bool TForm::Active() const {
  return Screen().ActiveForm() == this;
}

void TForm::SetVisible(bool value) {
  if (value == Visible()) {
    if (value) Screen().Activate(this);
    return;
  }
  TWinControl::SetVisible(value);
  if (value) {
    DoShow();
  } else {
    DoHide();
  }
}

void TForm::BringToFront() {
  Widget()->raise();
  Screen().BringToFront(this);
}

void TForm::SendToBack() {
  Widget()->lower();
  Screen().SendToBack(this);
}

void TForm::DoShow() {
  if (!shownOnce_ && position_ == poScreenCenter)
    SetBounds((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2, Width(), Height());
  shownOnce_ = true;
  OnShow(this);
  KeepUsableBesideModal();
  Widget()->show();
  BringToFront();
  Widget()->activateWindow();
  // The focus starts on ActiveControl, else on the first control in tab order.
  TWinControl* initial = ActiveControl();
  if (!initial) {
    std::vector<TWinControl*> list;
    CollectTabList(list);
    if (!list.empty()) initial = list.front();
  }
  if (initial && initial->CanFocus()) initial->SetFocus();
  Screen().Activate(this);
}

// As on the original platform, only the windows open when a modal one began are blocked by it: a
// window shown while it runs (the MIDI trace beside the receive window) stays usable.
void TForm::KeepUsableBesideModal() {
  QWidget* modal = QApplication::activeModalWidget();
  const bool beside = modal && modal != Widget() && !modal_;
  if (!beside && !besideModal_) return;
  Widget()->winId();  // the window must exist to take a transient parent
  if (QWindow* window = Widget()->windowHandle())
    window->setTransientParent(beside ? modal->windowHandle() : nullptr);
  besideModal_ = beside;
}

void TForm::DoHide() {
  OnHide(this);
  Widget()->hide();
  Screen().FormHidden(this);
  if (modal_ && !ModalDone()) AbortModal(mrCancel);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  OnCloseQuery(this, canClose);
  if (!canClose) return false;
  TCloseAction action = caHide;
  OnClose(this, action);
  switch (action) {
    case caNone:
      return false;
    case caMinimize:
      SetWindowState(wsMinimized);
      return true;
    case caFree:
      Release();
      [[fallthrough]];
    case caHide:
      break;
  }
  return true;
}

void TForm::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (closing_) return;
  closing_ = true;
  bool closed = CloseQuery();
  closing_ = false;
  if (!closed) return;
  if (WindowState() != wsMinimized) Hide();
  if (MainForm() == this) TerminateApplication();
}

bool TForm::CloseRequested() {
  Close();
  return !Visible();
}

void TForm::Release() {
  TGuarded<TForm> self = this;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [self] {
        TForm* form = self.Get();
        if (!form) return;
        if (TComponent* owner = form->Owner()) {
          owner->RemoveComponent(form);
        } else {
          form->Hide();
        }
      },
      Qt::QueuedConnection);
}

void TForm::SetModalResult(int value) {
  modalResult_ = value;
  if (!modal_ || value == mrNone) return;
  if (!CloseQuery()) {
    modalResult_ = mrNone;
    return;
  }
  if (modalExit_) modalExit_();
}

int TForm::ShowModal() {
  TForm* previous = Screen().ActiveForm();
  TGuarded<TForm> before = previous;
  modal_ = true;
  modalResult_ = mrNone;
  Widget()->setWindowModality(Qt::ApplicationModal);
  Show();
  try {
    ModalService().Wait(*this);
  } catch (...) {
    modal_ = false;
    Hide();
    Widget()->setWindowModality(Qt::NonModal);
    throw;
  }
  int result = modalResult_;
  modal_ = false;
  Hide();
  Widget()->setWindowModality(Qt::NonModal);
  if (TForm* back = before.Get(); back && back != this && back->Visible()) Screen().Activate(back);
  return result;
}

TButton* TForm::DefaultButton() const {
  return FindButton(*this, &TButton::Default);
}

TButton* TForm::CancelButton() const {
  return FindButton(*this, &TButton::Cancel);
}

bool TForm::HandleShortCut(std::uint16_t key, TShiftState shift, TWinControl* focused) {
  TShortCut shortCut = ShortCut(key, shift);
  if (TMainMenu* menu = Menu(); menu && menu->DispatchShortCut(shortCut)) return true;
  bool textField = focused && focused->IsTextField();
  if (textField && IsClipboardShortCut(shortCut)) return false;
  bool handled = false;
  std::vector<TPopupMenu*> seen;
  ForEachControl(*this, [&](TControl& c) {
    TPopupMenu* popup = c.PopupMenu();
    if (handled || !popup || std::find(seen.begin(), seen.end(), popup) != seen.end()) return;
    seen.push_back(popup);
    handled = popup->DispatchShortCut(shortCut);
  });
  return handled;
}

bool TForm::HandleDialogKey(TWinControl& focused, std::uint16_t key, TShiftState shift) {
  if (key == VK_ESCAPE && DragManager().Active()) {
    DragManager().Cancel();
    return true;
  }
  if (key == VK_TAB && !(shift & (ssCtrl | ssAlt)) && !focused.WantsTabs()) {
    SelectNext(&focused, !(shift & ssShift));
    return true;
  }
  if (key == VK_RETURN && !focused.WantsReturns()) {
    if (auto* button = dynamic_cast<TButton*>(&focused)) {
      button->Click();
      return true;
    }
    if (TButton* button = DefaultButton()) {
      button->Click();
      return true;
    }
  }
  if (key == VK_ESCAPE && !focused.WantsEscape()) {
    if (TButton* button = CancelButton()) {
      button->Click();
      return true;
    }
  }
  if (shift == ssAlt && FocusByAccelerator(key)) return true;
  if (key == VK_F1 && shift == 0) {
    if (int context = HelpContextOf(&focused); context != 0) {
      HelpService().Context(context);
      return true;
    }
  }
  return false;
}

// Alt and a label's underlined letter focus the label's FocusControl.
bool TForm::FocusByAccelerator(std::uint16_t key) {
  if (key < '0' || key > 'Z') return false;
  TWinControl* target = nullptr;
  ForEachControl(*this, [&](TControl& c) {
    auto* label = dynamic_cast<TLabel*>(&c);
    if (!target && label && label->ShowAccelChar() && label->Showing() &&
        AccelChar(label->Caption()) == static_cast<char>(key) && label->FocusControl() &&
        label->FocusControl()->CanFocus())
      target = label->FocusControl();
  });
  if (target) target->SetFocus();
  return target != nullptr;
}

void TForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> list;
  CollectTabList(list);
  if (list.empty()) return;
  auto it = std::find(list.begin(), list.end(), current);
  size_t index = 0;
  if (it != list.end()) {
    size_t at = static_cast<size_t>(it - list.begin());
    index = forward ? (at + 1) % list.size() : (at + list.size() - 1) % list.size();
  } else if (!forward) {
    index = list.size() - 1;
  }
  list[index]->SetFocus();
}

void TControlScrollBar::SetRange(int value) {
  range_ = value < 0 ? 0 : value;
  form_.LayoutClient();
}

int TControlScrollBar::Position() const {
  return form_.scroll_->horizontalScrollBar()->value();
}

void TControlScrollBar::SetPosition(int value) {
  form_.scroll_->horizontalScrollBar()->setValue(value);
}

void TControlScrollBar::SetIncrement(int value) {
  increment_ = value;
  form_.scroll_->horizontalScrollBar()->setSingleStep(value);
}

void TControlScrollBar::SetVisible(bool value) {
  visible_ = value;
  form_.LayoutClient();
}
