// A one-line edit over one QLineEdit. OnChange runs on every change of the text, the user's and
// code's (a Text assignment that changes nothing raises nothing); MaxLength counts Windows-1252
// bytes; CharCase converts typed and assigned text; OnKeyPress sees each character first and can
// replace it or swallow it (#0); the edit's own exit rule (DoExit) runs before OnExit.
#pragma once

#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/forms/frame_metrics.h"

class QLineEdit;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  std::string ClassName() const override { return "TEdit"; }

  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& value) { SetCaption(value); }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase value);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }

  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  std::string SelText() const;
  void SetSelText(const std::string& value);
  // Blank pixels kept clear of text at the left and right (a control drawn inside the edit).
  void SetTextMargins(int left, int right);
  void SelectAll();
  void Clear() { SetText(""); }
  void CopyToClipboard();
  // Every cut and paste, by key or by code, goes through these: a wrapper overrides them to
  // refuse or change it. The widget never reaches the clipboard on its own.
  virtual void CutToClipboard();
  virtual void PasteFromClipboard();

  TNotifyEvent OnChange;

  bool HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  bool HandleKeyPress(char& key) override;
  bool IsTextField() const override { return true; }

 protected:
  virtual void Change() { OnChange(this); }
  void CaptionChanged() override;
  void ColorChanged() override;
  void DoEnter() override;

 private:
  QLineEdit* Line() const;
  void TextEdited();
  int maxLength_ = 0;
  bool readOnly_ = false;
  TEditCharCase charCase_ = ecNormal;
  TFormBorderStyle borderStyle_ = bsSingle;
  bool autoSelect_ = true;
  bool modified_ = false;
  bool settingText_ = false;
};

// Applies a CharCase to Windows-1252 text.
std::string ApplyCharCase(const std::string& text, TEditCharCase charCase);
