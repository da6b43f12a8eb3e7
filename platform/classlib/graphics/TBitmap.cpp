/*
 * Holds one QImage and moves it between .bmp bytes, streams, the length-prefixed stored form and a
 * canvas. Loading runs through LoadFromBmp into SetImage, which fixes the pixel format and reports
 * the change; decoding comes first, so an exception there leaves the old image in place. A null
 * image_ stands for the empty bitmap.
 */
#include "platform/classlib/graphics/TBitmap.h"

#include <QPainter>
#include <algorithm>

#include "platform/classlib/base/streams.h"
#include "platform/classlib/graphics/TCanvas.h"
#include "platform/classlib/graphics/TPicture.h"
#include "platform/classlib/graphics/graphics_errors.h"
#include "platform/classlib/graphics/qimage_convert.h"

namespace {

// Little-endian, and b must hold at least four bytes: 0x36 0x04 0 0 gives 54 + 1024 = 1078. The
// top byte is widened to unsigned before its shift, since as an int it could reach the sign bit.
std::uint32_t ReadU32(std::span<const std::uint8_t> b) {
  return static_cast<std::uint32_t>(b[0] | b[1] << 8 | b[2] << 16) | static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TPersistent& source) {
  const auto* bitmap = dynamic_cast<const TBitmap*>(&source);
  if (const auto* picture = dynamic_cast<const TPicture*>(&source))
    bitmap = dynamic_cast<const TBitmap*>(picture->Graphic());
  if (!bitmap) {
    if (dynamic_cast<const TPicture*>(&source)) return Clear();  // an empty picture
    return TGraphic::Assign(source);
  }
  if (bitmap == this) return;
  SetImage(bitmap->image_);
}

void TBitmap::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  if (width <= 0 || height <= 0) return Clear();
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(Qt::white);
  // The inner block ends the painter before the image it draws on is moved into image_.
  if (!image_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(resized);
  Changed();
}

void TBitmap::Clear() {
  if (image_.isNull()) return;
  image_ = QImage();
  Changed();
}

void TBitmap::Draw(QPainter& painter, const QRect& target) const {
  if (image_.isNull()) return;
  painter.drawImage(target, image_);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
  auto copy = std::make_unique<TBitmap>();
  // QImage shares its pixels until one side changes them, so this is cheap. The canvas stays
  // behind, because its callbacks point at the original bitmap.
  copy->image_ = image_;
  return copy;
}

void TBitmap::ReadData(std::span<const std::uint8_t> data) {
  if (data.size() < 4) throw EInvalidGraphic("Invalid bitmap: the stored data has no size");
  const std::uint32_t size = ReadU32(data);
  // The four-byte check above keeps this subtraction from wrapping. Bytes beyond the stored size
  // are ignored.
  if (size > data.size() - 4)
    throw EInvalidGraphic("Invalid bitmap: the stored size " + std::to_string(size) + " exceeds the " +
                          std::to_string(data.size() - 4) + " bytes present");
  if (size == 0) return Clear();
  LoadFromBmp(data.subspan(4, size));
}

std::vector<std::uint8_t> TBitmap::WriteData() const {
  // SaveToBmp throws on an empty bitmap, so that case is written as a bare zero count, which
  // ReadData turns back into Clear().
  const std::vector<std::uint8_t> bmp = Empty() ? std::vector<std::uint8_t>{} : SaveToBmp();
  std::vector<std::uint8_t> data(4 + bmp.size());
  const auto size = static_cast<std::uint32_t>(bmp.size());
  for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
  std::copy(bmp.begin(), bmp.end(), data.begin() + 4);
  return data;
}

void TBitmap::LoadFromStream(TStream& stream) {
  LoadFromBmp(ReadRest(stream));
}

void TBitmap::SaveToStream(TStream& stream) const {
  const std::vector<std::uint8_t> bmp = SaveToBmp();
  stream.WriteBuffer(bmp.data(), static_cast<std::int64_t>(bmp.size()));
}

void TBitmap::LoadFromBmp(std::span<const std::uint8_t> bytes) {
  SetImage(ToQImage(DecodeBmpFile(bytes)));
}

std::vector<std::uint8_t> TBitmap::SaveToBmp() const {
  if (image_.isNull()) throw EInvalidGraphic("Invalid bitmap: an empty bitmap has no file form");
  return EncodeBmpFile(FromQImage(image_));
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    // The image is looked up at each drawing call, so the canvas follows a resize or a load.
    // Capturing this holds because the bitmap owns the canvas.
    canvas_->SetDeviceProvider([this]() -> QPaintDevice* { return image_.isNull() ? nullptr : &image_; },
                               [this] { Changed(); });
  }
  return *canvas_;
}

void TBitmap::SetImage(const QImage& image) {
  image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
  Changed();
}

TColor TBitmap::TransparentColor() const {
  if (image_.isNull()) return -1;
  return QColorToColor(QColor(image_.pixel(0, image_.height() - 1)));
}
