#include "platform/classlib/graphics/TIcon.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "platform/classlib/base/streams.h"
#include "platform/classlib/graphics/TPicture.h"
#include "platform/classlib/graphics/dib_codec.h"
#include "platform/classlib/graphics/graphics_errors.h"
#include "platform/classlib/graphics/qimage_convert.h"
#include "platform/os/file_read.h"

namespace {

constexpr std::size_t kMaxIconImages = 16;

QImage DecodeEntry(const IconDirEntry& entry) {
  if (IsPngData(entry.Data))
    return QImage::fromData(entry.Data.data(), static_cast<int>(entry.Data.size()), "PNG")
        .convertToFormat(QImage::Format_ARGB32);
  return ToQImage(DecodeDib(entry.Data, true));
}

// 32 x 32 first, then the largest.
const QImage& BestImage(const std::vector<QImage>& images) {
  return *std::max_element(images.begin(), images.end(), [](const QImage& a, const QImage& b) {
    const bool a32 = a.size() == QSize(32, 32), b32 = b.size() == QSize(32, 32);
    if (a32 != b32) return b32;
    return a.width() * a.height() < b.width() * b.height();
  });
}

// Some writers put a 32-bit byte count before the icon file.
std::span<const std::uint8_t> SkipSizePrefix(std::span<const std::uint8_t> data) {
  const bool iconHeader = data.size() >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0;
  const bool afterCount = data.size() >= 8 && data[4] == 0 && data[5] == 0 && data[6] == 1 && data[7] == 0;
  return !iconHeader && afterCount ? data.subspan(4) : data;
}

}  // namespace

std::vector<QImage> DecodeIconImages(std::span<const std::uint8_t> bytes) {
  int type = 0;
  std::vector<QImage> images;
  std::string firstError;
  std::vector<IconDirEntry> entries = ReadIconDirectory(bytes, type);
  if (entries.size() > kMaxIconImages) entries.resize(kMaxIconImages);  // no icon needs more sizes
  for (const IconDirEntry& entry : entries) {
    try {
      QImage image = DecodeEntry(entry);
      if (!image.isNull()) images.push_back(std::move(image));
    } catch (const EInvalidGraphic& e) {
      if (firstError.empty()) firstError = e.what();
    }
  }
  if (images.empty())
    throw EInvalidGraphic(firstError.empty() ? "Invalid icon: no image can be read" : firstError);
  return images;
}

void TIcon::Assign(const TPersistent& source) {
  const auto* icon = dynamic_cast<const TIcon*>(&source);
  if (const auto* picture = dynamic_cast<const TPicture*>(&source)) {
    icon = dynamic_cast<const TIcon*>(picture->Graphic());
    if (!icon) return Clear();
  }
  if (!icon) return TGraphic::Assign(source);
  if (icon == this) return;
  bytes_ = icon->bytes_;
  images_ = icon->images_;
  image_ = icon->image_;
  error_ = icon->error_;
  Changed();
}

void TIcon::Clear() {
  bytes_.clear();
  images_.clear();
  image_ = QImage();
  Changed();
}

void TIcon::Draw(QPainter& painter, const QRect& target) const {
  if (!image_.isNull()) painter.drawImage(target.topLeft(), image_);
}

std::unique_ptr<TGraphic> TIcon::Clone() const {
  auto copy = std::make_unique<TIcon>();
  copy->Assign(*this);
  return copy;
}

void TIcon::ReadData(std::span<const std::uint8_t> data) {
  LoadFromBytes(SkipSizePrefix(data));
}

void TIcon::LoadFromStream(TStream& stream) {
  LoadFromBytes(ReadRest(stream));
}

void TIcon::SaveToStream(TStream& stream) const {
  stream.WriteBuffer(bytes_.data(), static_cast<std::int64_t>(bytes_.size()));
}

bool TIcon::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  try {
    images_ = DecodeIconImages(bytes);
    image_ = BestImage(images_);
    bytes_.assign(bytes.begin(), bytes.end());
    error_.clear();
    Changed();
    return true;
  } catch (const EInvalidGraphic& e) {
    Clear();
    error_ = e.what();
    return false;
  }
}

bool TIcon::LoadIconFile(const std::string& fileName) {
  const FileReadResult read = ReadRegularFile(fileName);
  if (!read.Bytes) {
    Clear();
    error_ = "Cannot open icon file " + fileName + ": " + read.Failure;
    return false;
  }
  const std::vector<std::uint8_t> bytes(read.Bytes->begin(), read.Bytes->end());
  return LoadFromBytes(bytes);
}

QIcon TIcon::ToQIcon() const {
  QIcon icon;
  for (const QImage& image : images_) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}
