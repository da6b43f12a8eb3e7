// How DrawText cuts a text into lines: "&" prefixes (a letter to underline, "&&" for "&"), line
// breaks at CR and LF, and word wrapping to a width. Measuring is the caller's, so this stays pure.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// DrawText format flags, with their usual numbers.
constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_EXPANDTABS = 0x0040;
constexpr unsigned DT_NOCLIP = 0x0100;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

struct TextLine {
  std::string text;                     // Windows-1252, prefixes removed
  std::vector<std::size_t> underlined;  // byte positions in text of "&" letters
  bool operator==(const TextLine&) const = default;
};

// Removes "&" prefixes: "&x" underlines x, "&&" shows one "&", a final lone "&" is dropped.
TextLine ProcessPrefixes(std::string_view text);

using MeasureText = std::function<int(std::string_view)>;

// The lines DrawText shows for `flags` (DT_SINGLELINE, DT_WORDBREAK, DT_NOPREFIX); `width` is the
// rectangle's width for word wrapping.
std::vector<TextLine> LayoutTextLines(std::string_view text, unsigned flags, int width,
                                      const MeasureText& measure);
