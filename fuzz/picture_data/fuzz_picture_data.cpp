// Any bytes as stored picture data, a .bmp file and an .ico file: reading either succeeds or
// raises EInvalidGraphic (icons: stays empty), never reads outside the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/classlib/graphics/TPicture.h"
#include "platform/classlib/graphics/graphics_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  TPicture picture;
  try {
    picture.ReadData(bytes);
  } catch (const EInvalidGraphic&) {
  }
  TBitmap bitmap;
  try {
    bitmap.LoadFromBmp(bytes);
    // What was read is written and read back the same.
    TBitmap again;
    again.ReadData(bitmap.WriteData());
    if (again.Image() != bitmap.Image()) std::abort();
  } catch (const EInvalidGraphic&) {
  }
  TIcon icon;
  if (!icon.LoadFromBytes(bytes) && !icon.Empty()) std::abort();
  return 0;
}
