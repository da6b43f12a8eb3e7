#include "platform/classlib/graphics/TPen.h"

#include <algorithm>

namespace {

constexpr IdentEntry kPenStyles[] = {
    {"psSolid", psSolid},
    {"psDash", psDash},
    {"psDot", psDot},
    {"psDashDot", psDashDot},
    {"psDashDotDot", psDashDotDot},
    {"psClear", psClear},
    {"psInsideFrame", psInsideFrame},
};

constexpr IdentEntry kPenModes[] = {
    {"pmBlack", pmBlack},
    {"pmWhite", pmWhite},
    {"pmNop", pmNop},
    {"pmNot", pmNot},
    {"pmCopy", pmCopy},
    {"pmNotCopy", pmNotCopy},
    {"pmMergePenNot", pmMergePenNot},
    {"pmMaskPenNot", pmMaskPenNot},
    {"pmMergeNotPen", pmMergeNotPen},
    {"pmMaskNotPen", pmMaskNotPen},
    {"pmMerge", pmMerge},
    {"pmNotMerge", pmNotMerge},
    {"pmMask", pmMask},
    {"pmNotMask", pmNotMask},
    {"pmXor", pmXor},
    {"pmNotXor", pmNotXor},
};

}  // namespace

void TPen::Assign(const TPersistent& source) {
  const auto* pen = dynamic_cast<const TPen*>(&source);
  if (!pen) return TGraphicsObject::Assign(source);
  color_ = pen->color_;
  width_ = pen->width_;
  style_ = pen->style_;
  mode_ = pen->mode_;
  Changed();
}

void TPen::SetWidth(int value) {
  Update(width_, std::max(1, value));
}

std::span<const IdentEntry> PenStyleIdents() {
  return kPenStyles;
}
std::span<const IdentEntry> PenModeIdents() {
  return kPenModes;
}
