// The decorations of an edition window: a shape and a picture. They show nothing of the sound and
// go behind the other controls at every activation of their window.
#pragma once

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TShape.h"

class TMYBOX : public TShape, public EditionControl {
 public:
  explicit TMYBOX(TComponent* owner);
  std::string ClassName() const override { return "TMYBOX"; }
  void SetDesignMode(bool design) override;
};

// The About window's logo, stretched; it takes the logo's size once and then keeps its own.
class TMYBITMAP : public TImage, public EditionControl {
 public:
  explicit TMYBITMAP(TComponent* owner);
  std::string ClassName() const override { return "TMYBITMAP"; }
  void SetDesignMode(bool design) override;
};
