// Device-independent bitmaps as they appear in .bmp files, icon and cursor files and stored
// glyphs: decoded to 32-bit pixels, without Qt, and with every size and offset checked first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct DecodedImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0xAARRGGBB, rows top to bottom
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// A whole .bmp file ("BM" header, info header, palette, bits). Raises EInvalidGraphic naming
// what was wrong.
DecodedImage DecodeBmpFile(std::span<const std::uint8_t> bytes);

// A bitmap that starts with its info header and whose bits follow the palette directly; an icon
// image stores twice its height (colour bits, then a one-bit mask where 1 is transparent).
DecodedImage DecodeDib(std::span<const std::uint8_t> bytes, bool withIconMask);

// A 24-bit .bmp file of the image (alpha dropped).
std::vector<std::uint8_t> EncodeBmpFile(const DecodedImage& image);

struct IconDirEntry {
  int Width = 0;  // 0 in the file means 256
  int Height = 0;
  int BitCount = 0;
  int HotSpotX = 0;  // cursors only
  int HotSpotY = 0;
  std::span<const std::uint8_t> Data;  // a DIB or a PNG stream
};

// The directory of an .ico (type 1) or .cur (type 2) file; raises EInvalidGraphic for a bad header
// or an entry whose data lies outside the file.
std::vector<IconDirEntry> ReadIconDirectory(std::span<const std::uint8_t> bytes, int& type);
// Whether an icon entry holds a PNG stream rather than a DIB.
bool IsPngData(std::span<const std::uint8_t> data);
