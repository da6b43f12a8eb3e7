#include "platform/classlib/graphics/resources.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/graphics/dib_codec.h"
#include "platform/classlib/graphics/graphics_errors.h"
#include "platform/classlib/graphics/qimage_convert.h"

// The resources live in a static library; naming its initialiser here makes the linker keep it.
static void EnsureResourcesLinked() {
  static const bool done = [] {
    Q_INIT_RESOURCE(pw_resources);
    return true;
  }();
  (void)done;
}

namespace {

const QString kRoot = QStringLiteral(":/pw");

std::vector<std::uint8_t> ResourceBytes(std::string_view name, std::string_view kind) {
  EnsureResourcesLinked();
  const QString suffix = QString::fromLatin1(kind.data(), static_cast<int>(kind.size()));
  for (const QString& file : QDir(kRoot).entryList({"*." + suffix}, QDir::Files)) {
    if (!SameText(FromQString(file.chopped(suffix.size() + 1)), name)) continue;
    QFile resource(kRoot + "/" + file);
    if (!resource.open(QIODevice::ReadOnly)) break;
    const QByteArray data = resource.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
  }
  throw EResNotFound("Resource " + std::string(name) + " not found");
}

}  // namespace

std::unique_ptr<TBitmap> LoadBitmapResource(std::string_view name) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromBmp(ResourceBytes(name, "bmp"));
  return bitmap;
}

std::unique_ptr<TIcon> LoadIconResource(std::string_view name) {
  auto icon = std::make_unique<TIcon>();
  if (!icon->LoadFromBytes(ResourceBytes(name, "ico"))) throw EInvalidGraphic(icon->LoadError());
  return icon;
}

QCursor LoadCursorResource(std::string_view name) {
  const std::vector<std::uint8_t> bytes = ResourceBytes(name, "cur");
  int type = 0;
  const std::vector<IconDirEntry> entries = ReadIconDirectory(bytes, type);
  const IconDirEntry& entry = entries.front();
  const QImage image = ToQImage(DecodeDib(entry.Data, true));
  return QCursor(QPixmap::fromImage(image), entry.HotSpotX, entry.HotSpotY);
}

std::vector<std::string> ResourceNames(std::string_view kind) {
  EnsureResourcesLinked();
  const QString suffix = QString::fromLatin1(kind.data(), static_cast<int>(kind.size()));
  std::vector<std::string> names;
  for (const QString& file : QDir(kRoot).entryList({"*." + suffix}, QDir::Files))
    names.push_back(FromQString(file.chopped(suffix.size() + 1)));
  return names;
}
