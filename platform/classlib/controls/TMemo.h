// A multi-line edit over one QPlainTextEdit. Lines holds the lines; Text joins them with CR LF.
// OnChange runs on every change, the user's and code's; Enter stays in the memo (WantReturns).
#pragma once

#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/item_strings.h"
#include "platform/classlib/forms/frame_metrics.h"

class QPlainTextEdit;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl, private TItemStrings::Sink {
 public:
  explicit TMemo(TComponent* owner);
  std::string ClassName() const override { return "TMemo"; }

  TStrings& Lines() { return lines_; }
  std::string Text() const;
  void SetText(const std::string& value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  // How each line stands between the memo's edges.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // bsSingle (the default) draws the sunken frame, bsNone none.
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  void SetWantReturns(bool value) { wantReturns_ = value; }
  void SetWantTabs(bool value) { wantTabs_ = value; }
  void Clear() { SetText(""); }
  std::string SelText() const;
  void SetSelText(const std::string& value);
  void SelectAll();
  void CopyToClipboard();
  // Every cut and paste, by key or by code, goes through these and the layer's clipboard
  // service: the widget never reaches the clipboard on its own.
  virtual void CutToClipboard();
  virtual void PasteFromClipboard();

  TNotifyEvent OnChange;

  bool HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  bool HandleKeyPress(char& key) override;
  bool HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) override;
  bool HandleMouseRelease(TMouseButton button, TShiftState shift, TPoint local, TPoint global) override;
  bool WantsReturns() const override { return wantReturns_; }
  bool WantsTabs() const override { return wantTabs_; }
  bool IsTextField() const override { return true; }

 protected:
  void ColorChanged() override;

 private:
  QPlainTextEdit* Edit() const;
  void TextFromWidget();
  void ShowLines();
  void ItemInserted(int, const std::string&) override { ShowLines(); }
  void ItemDeleted(int) override { ShowLines(); }
  void ItemChanged(int, const std::string&) override { ShowLines(); }
  void ItemsCleared() override { ShowLines(); }
  TItemStrings lines_{*this};
  bool readOnly_ = false;
  bool wordWrap_ = true;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  bool syncing_ = false;
  TScrollStyle scrollBars_ = ssNone;
  TAlignment alignment_ = taLeftJustify;
  TFormBorderStyle borderStyle_ = bsSingle;
};
