/*
 * Maps cursor numbers to and from their identifiers and to Qt cursors, using two fixed tables. The
 * name lookups go through the shared ident-table helpers, while CursorToQCursor asks
 * StandardCursorShape first, then tries the hand resource, and ends with the arrow, so it gives a
 * cursor for any number.
 */
#include "platform/classlib/graphics/cursors.h"

#include "platform/classlib/graphics/resources.h"

namespace {

constexpr IdentEntry kCursorIdents[] = {
    {"crDefault", crDefault},   {"crNone", crNone},       {"crArrow", crArrow},
    {"crCross", crCross},       {"crIBeam", crIBeam},     {"crSize", crSize},
    {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},   {"crSizeNWSE", crSizeNWSE},
    {"crSizeWE", crSizeWE},     {"crUpArrow", crUpArrow}, {"crHourGlass", crHourGlass},
    {"crDrag", crDrag},         {"crNoDrop", crNoDrop},   {"crHSplit", crHSplit},
    {"crVSplit", crVSplit},
};

struct ShapeEntry {
  TCursor cursor;
  Qt::CursorShape shape;
};

// crDefault has no row here, so StandardCursorShape(0) is nullopt and a caller can tell "inherit"
// from a real shape.
constexpr ShapeEntry kShapes[] = {
    {crNone, Qt::BlankCursor},       {crArrow, Qt::ArrowCursor},        {crCross, Qt::CrossCursor},
    {crIBeam, Qt::IBeamCursor},      {crSize, Qt::SizeAllCursor},       {crSizeNESW, Qt::SizeBDiagCursor},
    {crSizeNS, Qt::SizeVerCursor},   {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeWE, Qt::SizeHorCursor},
    {crUpArrow, Qt::UpArrowCursor},  {crHourGlass, Qt::WaitCursor},     {crDrag, Qt::DragMoveCursor},
    {crNoDrop, Qt::ForbiddenCursor}, {crHSplit, Qt::SplitHCursor},      {crVSplit, Qt::SplitVCursor},
};

}  // namespace

std::span<const IdentEntry> CursorIdents() {
  return kCursorIdents;
}

std::optional<TCursor> IdentToCursor(std::string_view name) {
  const auto value = IdentToValue(kCursorIdents, name);
  if (!value) return std::nullopt;
  return static_cast<TCursor>(*value);
}

// crHandPoint is not in the name table, so 5 gives nullopt here although CursorToQCursor can show
// it.
std::optional<std::string> CursorToIdent(TCursor cursor) {
  return ValueToIdent(kCursorIdents, cursor);
}

std::optional<Qt::CursorShape> StandardCursorShape(TCursor cursor) {
  for (const ShapeEntry& entry : kShapes)
    if (entry.cursor == cursor) return entry.shape;
  return std::nullopt;
}

QCursor CursorToQCursor(TCursor cursor) {
  if (const auto shape = StandardCursorShape(cursor)) return QCursor(*shape);
  if (cursor == crHandPoint) return LoadCursorResource("HAND");
  return QCursor(Qt::ArrowCursor);
}
