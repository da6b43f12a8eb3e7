// Cursor numbers as stored forms and the program use them: the standard shapes are negative,
// 0 is the control's default, and 5 is the program's hand (its cursor resource "HAND").
#pragma once

#include <QCursor>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/classlib/graphics/ident_tables.h"

using TCursor = std::int16_t;

constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSize = -5;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
// The screen's cursor table entry the program fills with its "HAND" resource.
constexpr TCursor crHandPoint = 5;

std::span<const IdentEntry> CursorIdents();
std::optional<TCursor> IdentToCursor(std::string_view name);
std::optional<std::string> CursorToIdent(TCursor cursor);

// The Qt shape of a standard cursor; nullopt for crDefault and for numbers of the screen's own table.
std::optional<Qt::CursorShape> StandardCursorShape(TCursor cursor);
// A standard shape, the hand for 5, the arrow for anything else (crDefault included: a caller that
// wants the inherited cursor checks for crDefault first).
QCursor CursorToQCursor(TCursor cursor);
