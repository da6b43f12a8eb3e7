// A windowless picture: a bitmap or an icon, drawn at the top left, centred or stretched;
// AutoSize takes the picture's size. A disabled image lets the mouse through to its parent.
#pragma once

#include "platform/classlib/controls/TGraphicControl.h"
#include "platform/classlib/graphics/TPicture.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  std::string ClassName() const override { return "TImage"; }

  TPicture& Picture() { return picture_; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);

  void Paint() override;

 protected:
  void EnabledChanged() override;

 private:
  void PictureChanged();
  TPicture picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
};
