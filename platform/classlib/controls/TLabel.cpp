#include "platform/classlib/controls/TLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/captions.h"

namespace {

QString Html(const std::string& text1252) {
  return ToQString(text1252).toHtmlEscaped().replace('\n', "<br>");
}

// The caption as rich text, its accelerator underlined.
QString LabelHtml(const std::string& caption, bool showAccel) {
  std::string lines = LineBreaksToLF(caption);
  if (!showAccel) return Html(lines);
  AccelText accel = StripAccel(lines);
  if (accel.accelIndex < 0) return Html(accel.text);
  size_t at = static_cast<size_t>(accel.accelIndex);
  return Html(accel.text.substr(0, at)) + "<u>" + Html(accel.text.substr(at, 1)) + "</u>" +
         Html(accel.text.substr(at + 1));
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel, false) {
  Label()->setTextFormat(Qt::RichText);
  Label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label()->setMargin(0);
  Label()->setIndent(0);
  SetBounds(0, 0, 65, 13);
  ColorChanged();
}

QLabel* TLabel::Label() const {
  return static_cast<QLabel*>(Widget());
}

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustSize();
}

void TLabel::SetWordWrap(bool value) {
  wordWrap_ = value;
  if (Label()) Label()->setWordWrap(value);
  AdjustSize();
}

void TLabel::SetTransparent(bool value) {
  transparent_ = value;
  ColorChanged();
}

void TLabel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Qt::Alignment h = value == taCenter         ? Qt::AlignHCenter
                    : value == taRightJustify ? Qt::AlignRight
                                              : Qt::AlignLeft;
  if (Label()) Label()->setAlignment(h | Qt::AlignTop);
}

void TLabel::SetShowAccelChar(bool value) {
  showAccelChar_ = value;
  Refresh();
}

void TLabel::ColorChanged() {
  TControl::ColorChanged();
  if (Label()) Label()->setAutoFillBackground(!transparent_);
}

void TLabel::Refresh() {
  if (!Label()) return;
  Label()->setText(LabelHtml(Caption(), showAccelChar_));
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!autoSize_ || !Label()) return;
  QFontMetrics metrics(Label()->font());
  QString plain = ToQString(StripAccel(LineBreaksToLF(Caption())).text);
  if (wordWrap_) {
    QRect box = metrics.boundingRect(QRect(0, 0, Width(), 100000), Qt::TextWordWrap, plain);
    SetBounds(Left(), Top(), Width(), box.height());
    return;
  }
  QRect box = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, plain);
  int lines = static_cast<int>(plain.count('\n')) + 1;
  SetBounds(Left(), Top(), box.width(), std::max(box.height(), lines * metrics.height()));
}
