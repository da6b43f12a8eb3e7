// Colours as the class library stores them: 0x00BBGGRR, or 0x80000000 | index for a system colour,
// which always comes from the classic fixed palette, never from the desktop theme.
#pragma once

#include <QColor>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/classlib/graphics/ident_tables.h"

using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) {
  return (b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF);
}
constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);

// The plain 0x00BBGGRR value: system colours from the palette (an unknown index gives black),
// any other colour with its top byte cleared.
TColor ColorToRGB(TColor color);
QColor ColorToQColor(TColor color);
// The colour of a pixel as 0x00BBGGRR (alpha ignored).
TColor QColorToColor(QColor color);

// The colour identifiers of stored forms ("clBtnFace"), found ignoring case.
std::span<const IdentEntry> ColorIdents();
std::optional<TColor> IdentToColor(std::string_view name);
std::optional<std::string> ColorToIdent(TColor color);
