#include "platform/classlib/controls/TButton.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/graphics/glyphs.h"

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
  clicksFromMouse_ = false;
  SetTabStop(true);
  Button()->setAutoDefault(false);
  QObject::connect(Button(), &QPushButton::clicked, Button(), [this] { RunHandler([this] { Click(); }); });
  SetBounds(0, 0, 89, 33);
}

QPushButton* TButton::Button() const {
  return static_cast<QPushButton*>(Widget());
}

void TButton::SetDefault(bool value) {
  default_ = value;
  if (Button()) Button()->setDefault(value);
}

void TButton::CaptionChanged() {
  if (Button()) Button()->setText(ToQString(Caption()));
}

void TButton::Click() {
  OnClick(this);
  if (modalResult_ == mrNone) return;
  if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
}

namespace {

struct KindInfo {
  const char* caption;
  int modalResult;
};

// Captions and results of the button kinds.
constexpr KindInfo kKinds[] = {
    {"", mrNone},        {"OK", mrOk},          {"Cancel", mrCancel}, {"&Help", mrNone},
    {"&Yes", mrYes},     {"&No", mrNo},         {"&Close", mrNone},   {"Abort", mrAbort},
    {"&Retry", mrRetry}, {"&Ignore", mrIgnore}, {"&All", mrAll},
};

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {
  glyph_.OnChange = [this] { ShowGlyph(); };
}

void TBitBtn::SetNumGlyphs(int value) {
  numGlyphs_ = value < 1 ? 1 : value > 4 ? 4 : value;
  ShowGlyph();
}

void TBitBtn::SetKind(TBitBtnKind value) {
  kind_ = value;
  if (value == bkCustom) return;
  const KindInfo& info = kKinds[value];
  SetCaption(info.caption);
  SetModalResult(info.modalResult);
  if (value == bkOK || value == bkYes) SetDefault(true);
  if (value == bkCancel || value == bkNo) SetCancel(true);
}

void TBitBtn::Click() {
  if (kind_ == bkClose) {
    OnClick(this);
    if (TForm* form = ParentForm()) form->Close();
    return;
  }
  if (kind_ == bkHelp && !OnClick) {
    if (TForm* form = ParentForm(); form && form->HelpContext() != 0)
      HelpService().Context(form->HelpContext());
    return;
  }
  TButton::Click();
}

void TBitBtn::ShowGlyph() {
  if (!Button()) return;
  QImage image = GlyphImage(glyph_, numGlyphs_, Enabled() ? gsUp : gsDisabled);
  if (image.isNull()) {
    Button()->setIcon(QIcon());
    return;
  }
  Button()->setIcon(QIcon(QPixmap::fromImage(image)));
  Button()->setIconSize(image.size());
}
