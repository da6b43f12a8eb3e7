// An icon from .ico data: drawn at its own size with its transparent parts. Bad data never
// raises: the icon stays empty and LoadError says what was wrong.
#pragma once

#include <QIcon>
#include <QImage>
#include <string>
#include <vector>

#include "platform/classlib/graphics/TGraphic.h"

class TIcon : public TGraphic {
 public:
  std::string ClassName() const override { return "TIcon"; }
  // From an icon, or a picture holding one; anything else raises EConvertError.
  void Assign(const TPersistent& source) override;

  bool Empty() const override { return image_.isNull(); }
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void Clear();

  // Icons keep their own size: the picture goes to the target's top-left corner.
  void Draw(QPainter& painter, const QRect& target) const override;
  std::unique_ptr<TGraphic> Clone() const override;

  void ReadData(std::span<const std::uint8_t> data) override;
  std::vector<std::uint8_t> WriteData() const override { return bytes_; }
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  // The bytes of an .ico file; false (and empty) when they are not a readable icon.
  bool LoadFromBytes(std::span<const std::uint8_t> bytes);
  // An .ico file; false (and empty) when it cannot be opened or read.
  bool LoadIconFile(const std::string& fileName);
  const std::string& LoadError() const { return error_; }

  // The 32 x 32 image (or the largest), Format_ARGB32.
  const QImage& Image() const { return image_; }
  // Every image of the icon, for a window icon.
  QIcon ToQIcon() const;

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<QImage> images_;
  QImage image_;
  std::string error_;
};

// The images of an .ico or .cur file (DIB or PNG entries); raises EInvalidGraphic when none can be read.
std::vector<QImage> DecodeIconImages(std::span<const std::uint8_t> bytes);
