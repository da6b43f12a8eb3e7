// The font of a control or canvas: name, style, height in pixels at 96 dpi (negative: the
// character height without internal leading, positive: the cell height), colour and pitch.
#pragma once

#include <QFont>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/classlib/graphics/TGraphicsObject.h"
#include "platform/classlib/graphics/colors.h"
#include "platform/classlib/graphics/ident_tables.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
enum TFontPitch { fpDefault, fpVariable, fpFixed };

// A set of font styles; bit n is the style with ordinal n, as a stored set has it.
struct TFontStyles {
  std::uint8_t bits = 0;

  TFontStyles() = default;
  TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle style : styles) Include(style);
  }
  bool Contains(TFontStyle style) const { return (bits >> style) & 1; }
  void Include(TFontStyle style) { bits = static_cast<std::uint8_t>(bits | 1 << style); }
  void Exclude(TFontStyle style) { bits = static_cast<std::uint8_t>(bits & ~(1 << style)); }
  bool operator==(const TFontStyles&) const = default;
};

// The pixels per inch that font sizes in points are converted with.
constexpr int kScreenPixelsPerInch = 96;

class TFont : public TGraphicsObject {
 public:
  std::string ClassName() const override { return "TFont"; }
  void Assign(const TPersistent& source) override;

  const std::string& Name() const { return name_; }  // Windows-1252
  void SetName(const std::string& value);            // an empty name is ignored
  int Height() const { return height_; }
  void SetHeight(int value) { Update(height_, value); }
  int Size() const;  // points
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles value) { Update(style_, value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { Update(color_, value); }
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch value) { Update(pitch_, value); }

  // The installed font that stands for this one, whole pixels, no anti-aliasing.
  QFont ToQFont() const;
  // The height of a line of text in this font, in pixels.
  int CellHeight() const;

 private:
  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TFontStyles style_;
  TColor color_ = clWindowText;
  TFontPitch pitch_ = fpDefault;
};

// The installed family used for a font name of the program's forms ("MS Sans Serif" -> DejaVu Sans).
QString InstalledFontFamily(const std::string& name1252);

std::span<const IdentEntry> FontStyleIdents();
std::span<const IdentEntry> FontPitchIdents();
