/*
 * Copies colour and style from another brush under a single change report, passes a source of any
 * other class to the base, and exposes a static table that pairs style names with values.
 */
#include "platform/classlib/graphics/TBrush.h"

namespace {

constexpr IdentEntry kBrushStyles[] = {
    {"bsSolid", bsSolid},       {"bsClear", bsClear},         {"bsHorizontal", bsHorizontal},
    {"bsVertical", bsVertical}, {"bsFDiagonal", bsFDiagonal}, {"bsBDiagonal", bsBDiagonal},
    {"bsCross", bsCross},       {"bsDiagCross", bsDiagCross},
};

}  // namespace

void TBrush::Assign(const TPersistent& source) {
  const auto* brush = dynamic_cast<const TBrush*>(&source);
  if (!brush) return TGraphicsObject::Assign(source);
  color_ = brush->color_;
  style_ = brush->style_;
  Changed();
}

std::span<const IdentEntry> BrushStyleIdents() {
  return kBrushStyles;
}
