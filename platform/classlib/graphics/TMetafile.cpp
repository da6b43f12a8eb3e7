#include "platform/classlib/graphics/TMetafile.h"

#include <cstdlib>

#include "platform/classlib/base/streams.h"
#include "platform/classlib/graphics/TFont.h"

namespace {

int S16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

void TMetafile::Assign(const TPersistent& source) {
  const auto* metafile = dynamic_cast<const TMetafile*>(&source);
  if (!metafile) return TGraphic::Assign(source);
  bytes_ = metafile->bytes_;
  width_ = metafile->width_;
  height_ = metafile->height_;
  Changed();
}

std::unique_ptr<TGraphic> TMetafile::Clone() const {
  auto copy = std::make_unique<TMetafile>();
  copy->Assign(*this);
  return copy;
}

void TMetafile::ReadData(std::span<const std::uint8_t> data) {
  bytes_.assign(data.begin(), data.end());
  width_ = height_ = 0;
  // Placeable header: key 9AC6CDD7, handle, bounding box (4 x int16), units per inch.
  if (data.size() >= 22 && data[0] == 0xD7 && data[1] == 0xCD && data[2] == 0xC6 && data[3] == 0x9A) {
    const int inch = static_cast<int>(data[14] | data[15] << 8);
    if (inch > 0) {
      width_ = std::abs(S16(data, 10) - S16(data, 6)) * kScreenPixelsPerInch / inch;
      height_ = std::abs(S16(data, 12) - S16(data, 8)) * kScreenPixelsPerInch / inch;
    }
  }
  Changed();
}

void TMetafile::LoadFromStream(TStream& stream) {
  ReadData(ReadRest(stream));
}

void TMetafile::SaveToStream(TStream& stream) const {
  stream.WriteBuffer(bytes_.data(), static_cast<std::int64_t>(bytes_.size()));
}
