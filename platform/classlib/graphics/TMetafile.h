// A Windows metafile picture: its bytes are kept so a layout reads and writes it back unchanged,
// and its size comes from the placeable header; it draws nothing.
#pragma once

#include <vector>

#include "platform/classlib/graphics/TGraphic.h"

class TMetafile : public TGraphic {
 public:
  std::string ClassName() const override { return "TMetafile"; }
  void Assign(const TPersistent& source) override;

  bool Empty() const override { return bytes_.empty(); }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void Draw(QPainter&, const QRect&) const override {}
  std::unique_ptr<TGraphic> Clone() const override;

  void ReadData(std::span<const std::uint8_t> data) override;
  std::vector<std::uint8_t> WriteData() const override { return bytes_; }
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

 private:
  std::vector<std::uint8_t> bytes_;
  int width_ = 0;
  int height_ = 0;
};
