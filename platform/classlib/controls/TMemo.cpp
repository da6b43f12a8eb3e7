#include "platform/classlib/controls/TMemo.h"

#include <QPlainTextEdit>

#include "platform/classlib/base/text.h"
#include "platform/classlib/controls/control_widgets.h"

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QPlainTextEdit) {
  SetTabStop(true);
  SetColor(clWindow);
  Edit()->setTabChangesFocus(true);
  QObject::connect(Edit(), &QPlainTextEdit::textChanged, Edit(),
                   [this] { RunHandler([this] { TextFromWidget(); }); });
  SetScrollBars(ssNone);
  SetBounds(0, 0, 185, 89);
}

QPlainTextEdit* TMemo::Edit() const {
  return static_cast<QPlainTextEdit*>(Widget());
}

std::string TMemo::Text() const {
  std::string text;
  for (int i = 0; i < lines_.Count(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines_.Strings(i);
  }
  return text;
}

void TMemo::SetText(const std::string& value) {
  if (!Edit()) return;
  std::string lf;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
    lf += value[i] == '\r' ? '\n' : value[i];
  }
  if (FromQString(Edit()->toPlainText()) != lf) Edit()->setPlainText(ToQString(lf));
}

// The widget's text becomes Lines, then OnChange runs.
void TMemo::TextFromWidget() {
  if (syncing_) return;
  syncing_ = true;
  std::string text = FromQString(Edit()->toPlainText());
  lines_.Clear();
  size_t start = 0;
  if (!text.empty()) {
    for (;;) {
      size_t end = text.find('\n', start);
      lines_.Add(text.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  syncing_ = false;
  OnChange(this);
}

void TMemo::ShowLines() {
  if (syncing_ || !Edit()) return;
  syncing_ = true;
  std::string text;
  for (int i = 0; i < lines_.Count(); ++i) {
    if (i > 0) text += '\n';
    text += lines_.Strings(i);
  }
  Edit()->setPlainText(ToQString(text));
  syncing_ = false;
  OnChange(this);
}

void TMemo::SetReadOnly(bool value) {
  readOnly_ = value;
  if (Edit()) Edit()->setReadOnly(value);
}

void TMemo::SetWordWrap(bool value) {
  wordWrap_ = value;
  if (Edit()) Edit()->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle value) {
  scrollBars_ = value;
  if (!Edit()) return;
  bool h = value == ssHorizontal || value == ssBoth;
  bool v = value == ssVertical || value == ssBoth;
  Edit()->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Edit()->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::ColorChanged() {
  TWinControl::ColorChanged();
  ApplyColorRole(QPalette::Base);
}
