// A bitmap: an opaque image read from and written to .bmp data, with a canvas to draw on it.
// Its stored form (a glyph's or picture's Data) is a 32-bit byte count and the .bmp file bytes.
#pragma once

#include <QImage>
#include <memory>

#include "platform/classlib/graphics/TGraphic.h"
#include "platform/classlib/graphics/colors.h"

class TCanvas;

class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;
  std::string ClassName() const override { return "TBitmap"; }
  // From a bitmap, or a picture holding one; anything else raises EConvertError.
  void Assign(const TPersistent& source) override;

  bool Empty() const override { return image_.isNull(); }
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  // Resizing keeps the pixels that stay inside; new ones are white.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  void Clear();

  void Draw(QPainter& painter, const QRect& target) const override;
  std::unique_ptr<TGraphic> Clone() const override;

  void ReadData(std::span<const std::uint8_t> data) override;
  std::vector<std::uint8_t> WriteData() const override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // A whole .bmp file; raises EInvalidGraphic and leaves the bitmap unchanged on bad data.
  void LoadFromBmp(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> SaveToBmp() const;  // 24 bits per pixel

  // Drawing on it changes the image and raises OnChange.
  TCanvas& Canvas();

  const QImage& Image() const { return image_; }  // Format_RGB32
  void SetImage(const QImage& image);
  // The colour of the bottom-left pixel, which a glyph shows as transparent; -1 when empty.
  TColor TransparentColor() const;

 private:
  QImage image_;
  std::unique_ptr<TCanvas> canvas_;
};
