// A label that works as a hyperlink: blue and underlined under a hand cursor, purple while the
// left button is held, and a click opens its URL (its caption when the URL is empty) through
// the desktop's URL service. Its popup menu's "Copy" puts the caption on the clipboard.
#pragma once

#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/graphics/colors.h"

class TMenuItem;
class TPopupMenu;

class TUrlLabel : public TLabel {
 public:
  explicit TUrlLabel(TComponent* owner);
  std::string ClassName() const override { return "TUrlLabel"; }

  const std::string& URL() const { return url_; }
  void SetURL(const std::string& value);
  TColor ActiveColor() const { return activeColor_; }
  void SetActiveColor(TColor value) { activeColor_ = value; }

  void Click() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  TPopupMenu* Menu() const { return menu_; }
  void CopyClick(TObject* sender);

 private:
  std::string url_;
  TColor savedColor_ = clBlue;
  TColor activeColor_ = clPurple;
  TPopupMenu* menu_ = nullptr;
};
