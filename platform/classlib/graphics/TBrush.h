// The brush of a canvas: the colour and pattern that fill shapes and the background of text.
#pragma once

#include <span>

#include "platform/classlib/graphics/TGraphicsObject.h"
#include "platform/classlib/graphics/colors.h"
#include "platform/classlib/graphics/ident_tables.h"

enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

class TBrush : public TGraphicsObject {
 public:
  std::string ClassName() const override { return "TBrush"; }
  void Assign(const TPersistent& source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { Update(color_, value); }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle value) { Update(style_, value); }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

std::span<const IdentEntry> BrushStyleIdents();
