#include "platform/classlib/controls/TEdit.h"

#include <QLineEdit>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/clipboard_keys.h"
#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/dialogs/services.h"

std::string ApplyCharCase(const std::string& text, TEditCharCase charCase) {
  if (charCase == ecNormal) return text;
  std::string result = text;
  for (char& c : result) {
    auto byte = static_cast<unsigned char>(c);
    c = static_cast<char>(charCase == ecUpperCase ? FoldCase1252(byte) : LowerCase1252(byte));
  }
  return result;
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {
  SetTabStop(true);
  SetColor(clWindow);
  Line()->setMaxLength(32767);
  QObject::connect(Line(), &QLineEdit::textChanged, Line(), [this] { RunHandler([this] { TextEdited(); }); });
  SetBounds(0, 0, 121, 24);
}

QLineEdit* TEdit::Line() const {
  return static_cast<QLineEdit*>(Widget());
}

void TEdit::TextEdited() {
  std::string text = FromQString(Line()->text());
  if (!settingText_) modified_ = true;
  StoreCaption(text);
  Change();
}

void TEdit::CaptionChanged() {
  if (!Line()) return;
  std::string text = ApplyCharCase(Caption(), charCase_);
  if (maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_)
    text.resize(static_cast<size_t>(maxLength_));
  settingText_ = true;
  StoreCaption(text);
  QString shown = ToQString(text);
  if (Line()->text() != shown) {
    Line()->setText(shown);
  }
  settingText_ = false;
}

void TEdit::ColorChanged() {
  TWinControl::ColorChanged();
  ApplyColorRole(QPalette::Base);
}

void TEdit::SetMaxLength(int value) {
  maxLength_ = value < 0 ? 0 : value;
  if (Line()) Line()->setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

void TEdit::SetReadOnly(bool value) {
  readOnly_ = value;
  if (Line()) Line()->setReadOnly(value);
}

void TEdit::SetCharCase(TEditCharCase value) {
  charCase_ = value;
  CaptionChanged();
}

void TEdit::SetBorderStyle(TFormBorderStyle value) {
  borderStyle_ = value;
  if (Line()) Line()->setFrame(value != bsNone);
}

int TEdit::SelStart() const {
  return Line() && Line()->hasSelectedText() ? Line()->selectionStart()
         : Line()                            ? Line()->cursorPosition()
                                             : 0;
}

void TEdit::SetSelStart(int value) {
  if (Line()) Line()->setCursorPosition(value);
}

int TEdit::SelLength() const {
  return Line() ? static_cast<int>(Line()->selectedText().size()) : 0;
}

void TEdit::SetSelLength(int value) {
  if (Line()) Line()->setSelection(SelStart(), value);
}

std::string TEdit::SelText() const {
  return Line() ? FromQString(Line()->selectedText()) : std::string();
}

void TEdit::SetSelText(const std::string& value) {
  if (Line()) Line()->insert(ToQString(ApplyCharCase(value, charCase_)));
}

void TEdit::SelectAll() {
  if (Line()) Line()->selectAll();
}

void TEdit::CopyToClipboard() {
  Clipboard().SetAsText(SelText());
}

void TEdit::CutToClipboard() {
  if (readOnly_) return CopyToClipboard();
  CopyToClipboard();
  SetSelText("");
}

void TEdit::PasteFromClipboard() {
  if (!readOnly_) SetSelText(Clipboard().AsText());
}

bool TEdit::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  return TWinControl::HandleKeyDown(key, shift) || RunClipboardKey(*this, key, shift);
}

bool TEdit::HandleKeyPress(char& key) {
  if (TWinControl::HandleKeyPress(key) || RunClipboardChar(*this, key)) return true;
  if (charCase_ != ecNormal && static_cast<unsigned char>(key) >= 0x20)
    key = ApplyCharCase(std::string(1, key), charCase_)[0];
  return false;
}

void TEdit::DoEnter() {
  // A click places the cursor itself; Tab and code select the whole text.
  if (autoSelect_ && !FocusFromClick()) SelectAll();
  TWinControl::DoEnter();
}

void TEdit::SetTextMargins(int left, int right) {
  Line()->setTextMargins(left, 0, right, 0);
}
