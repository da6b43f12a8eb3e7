// The pen of a canvas: colour, width, style and the mix mode that combines it with the screen.
#pragma once

#include <span>

#include "platform/classlib/graphics/TGraphicsObject.h"
#include "platform/classlib/graphics/colors.h"
#include "platform/classlib/graphics/ident_tables.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The sixteen ways a pen (and a filled shape's brush) mixes with the pixels below (P pen, D screen).
enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,          // ~D
  pmCopy,         // P
  pmNotCopy,      // ~P
  pmMergePenNot,  // P | ~D
  pmMaskPenNot,   // P & ~D
  pmMergeNotPen,  // ~P | D
  pmMaskNotPen,   // ~P & D
  pmMerge,        // P | D
  pmNotMerge,     // ~(P | D)
  pmMask,         // P & D
  pmNotMask,      // ~(P & D)
  pmXor,          // P ^ D
  pmNotXor,       // ~(P ^ D)
};

class TPen : public TGraphicsObject {
 public:
  std::string ClassName() const override { return "TPen"; }
  void Assign(const TPersistent& source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { Update(color_, value); }
  int Width() const { return width_; }
  void SetWidth(int value);  // below 1 counts as 1
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value) { Update(style_, value); }
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode value) { Update(mode_, value); }

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

std::span<const IdentEntry> PenStyleIdents();
std::span<const IdentEntry> PenModeIdents();
