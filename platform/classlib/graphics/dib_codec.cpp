/*
 * Decodes uncompressed bitmaps from .bmp files and icon images into 32-bit pixels, writes 24-bit
 * .bmp files and reads icon directories. Both decoders take the same path: ReadDibHeader,
 * CheckHeader, ReadPalette, DecodeBits. CheckHeader has to run before the later steps, which
 * shift, multiply and allocate by the header's numbers. ReadPalette moves a running offset past
 * the colour table, which tells the decoder where pixels start if nothing else does. Icon images
 * finish with their alpha bytes or their one-bit mask. Malformed input raises EInvalidGraphic.
 */
#include "platform/classlib/graphics/dib_codec.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "platform/classlib/graphics/graphics_errors.h"

namespace {

constexpr std::uint32_t kRgb = 0, kBitFields = 3;
constexpr long long kMaxPixels = 4LL * 1024 * 1024;  // far beyond any picture of the program
constexpr std::size_t kFileHeaderSize = 14;

[[noreturn]] void Fail(const std::string& what) {
  throw EInvalidGraphic("Invalid bitmap: " + what);
}

// Little-endian read: bytes 34 12 (hex) give 0x1234. It does no bounds check, so callers compare
// the span's size with the offsets first; U32 and I32 rely on the same rule.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}
std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

struct DibHeader {
  std::size_t headerSize = 0;
  int width = 0;
  int height = 0;  // as stored: negative for top-down rows
  int bitCount = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colorsUsed = 0;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue for 16/32-bit pixels
  std::size_t paletteEntrySize = 4;
};

DibHeader ReadDibHeader(std::span<const std::uint8_t> b) {
  DibHeader h;
  if (b.size() < 4) Fail("the info header is missing");
  h.headerSize = U32(b, 0);
  // The 12-byte header has 16-bit sizes and 3-byte palette entries. It has no compression or
  // colour count field, so those keep their defaults of kRgb and 0.
  if (h.headerSize == 12) {
    if (b.size() < 12) Fail("the info header is cut short");
    h.width = static_cast<int>(U16(b, 4));
    // The cast through int16_t restores the sign: a stored 0xFFFE becomes -2, meaning two rows
    // stored top-down.
    h.height = static_cast<int>(static_cast<std::int16_t>(U16(b, 6)));
    h.bitCount = static_cast<int>(U16(b, 10));
    h.paletteEntrySize = 3;
    return h;
  }
  // The lower limit guarantees that the fixed fields read below, the last ending at byte 36, lie
  // within the header.
  if (h.headerSize < 40 || h.headerSize > 1024)
    Fail("unknown info header size " + std::to_string(h.headerSize));
  if (b.size() < h.headerSize) Fail("the info header is cut short");
  h.width = I32(b, 4);
  h.height = I32(b, 8);
  h.bitCount = static_cast<int>(U16(b, 14));
  h.compression = U32(b, 16);
  h.colorsUsed = U32(b, 32);
  if (h.compression == kBitFields) {
    // A plain info header is followed by the three masks; later headers hold them.
    const std::size_t at = 40;
    if (b.size() < at + 12) Fail("the colour masks are missing");
    h.masks = {U32(b, at), U32(b, at + 4), U32(b, at + 8)};
    // headerSize also serves as the offset of the palette, so it must grow past the masks: 40
    // becomes 52. Longer headers already count them.
    if (h.headerSize == 40) h.headerSize += 12;
  } else if (h.bitCount == 16) {
    // Without stated masks a 16-bit pixel is 5-5-5: red in bits 10 to 14, green in 5 to 9, blue in
    // 0 to 4.
    h.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (h.bitCount == 32) {
    h.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  return h;
}

void CheckHeader(const DibHeader& h) {
  static constexpr int kBitCounts[] = {1, 4, 8, 16, 24, 32};
  if (std::find(std::begin(kBitCounts), std::end(kBitCounts), h.bitCount) == std::end(kBitCounts))
    Fail("unsupported bit count " + std::to_string(h.bitCount));
  // Bit fields make sense just for 16 and 32 bits, the two depths whose pixels go through Channel.
  if (h.compression != kRgb && !(h.compression == kBitFields && (h.bitCount == 16 || h.bitCount == 32)))
    Fail("compression " + std::to_string(h.compression) + " is not supported");
  // The smallest 32-bit height is refused because its absolute value does not fit in an int, and
  // the decoders call std::abs on it.
  if (h.width <= 0 || h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min())
    Fail("bad size " + std::to_string(h.width) + " x " + std::to_string(h.height));
  // The product is taken in 64 bits, since 65536 x 65536 would overflow an int. The limit is
  // 4194304 pixels, so 2048 x 2048 still passes.
  if (static_cast<long long>(h.width) * std::llabs(h.height) > kMaxPixels) Fail("the picture is too large");
}

// On entry `at` is the end of the header; on return it is the end of the colour table. Expects a
// header that passed CheckHeader.
std::vector<std::uint32_t> ReadPalette(std::span<const std::uint8_t> b, const DibHeader& h, std::size_t& at) {
  std::vector<std::uint32_t> palette;
  if (h.bitCount > 8) {
    // The skip is not compared with the data's size here, so the callers test `at` before they
    // take the pixel bytes.
    at += static_cast<std::size_t>(h.colorsUsed) * 4;  // an optional palette for display only
    return palette;
  }
  const std::uint32_t full = 1u << h.bitCount;
  // A count of 0 means a full table, and larger counts are cut to it. For 4 bits, 0 and 20 both
  // give 16 entries, while 5 gives 5.
  const std::uint32_t count = h.colorsUsed == 0 || h.colorsUsed > full ? full : h.colorsUsed;
  if (b.size() < at + count * h.paletteEntrySize) Fail("the colour table is cut short");
  for (std::uint32_t i = 0; i < count; ++i, at += h.paletteEntrySize)
    palette.push_back(0xFF000000u | b[at + 2] << 16 | b[at + 1] << 8 | b[at]);
  return palette;
}

// One colour channel scaled to 8 bits from the bits its mask selects.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  // An empty mask has no lowest set bit, so the search below would never find one.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // The widest value the mask can hold, which maps to 255. For mask 0x7C00 the shift is 10 and the
  // maximum 31, so a channel value of 16 becomes 16 * 255 / 31 = 131.
  const std::uint64_t maxValue = mask >> shift;
  // In 64 bits: a channel may be up to 32 bits wide, and 255 times that does not fit in 32.
  return static_cast<std::uint32_t>(std::uint64_t{(value & mask) >> shift} * 255 / maxValue);
}

// Does no bounds check on the row: DecodeBits passes a full stride, which covers each x below the
// width.
std::uint32_t ReadPixel(std::span<const std::uint8_t> row, int x, const DibHeader& h,
                        const std::vector<std::uint32_t>& palette) {
  switch (h.bitCount) {
    case 1:
    case 4:
    case 8: {
      const int bitPos = x * h.bitCount;
      const unsigned byte = row[static_cast<std::size_t>(bitPos / 8)];
      // The leftmost pixel sits in the highest bits. With 4 bits and x = 3, bitPos is 12, so byte
      // 1 is shifted by 8 - 4 - 4 = 0 and its low half is the index.
      const unsigned index = (byte >> (8 - h.bitCount - bitPos % 8)) & ((1u << h.bitCount) - 1);
      // A table may be shorter than the depth allows, so an index beyond it becomes opaque black
      // instead of reading past the vector.
      return index < palette.size() ? palette[index] : 0xFF000000u;
    }
    case 24: {
      const std::size_t at = static_cast<std::size_t>(x) * 3;
      return 0xFF000000u | row[at + 2] << 16 | row[at + 1] << 8 | row[at];
    }
    // After CheckHeader just 16 and 32 bits arrive here. The result is opaque whatever a 32-bit
    // pixel's top byte holds; TakeIconAlpha brings that byte back for icons.
    default: {
      const std::size_t at = static_cast<std::size_t>(x) * (h.bitCount / 8);
      const std::uint32_t v = h.bitCount == 16 ? U16(row, at) : U32(row, at);
      return 0xFF000000u | Channel(v, h.masks[0]) << 16 | Channel(v, h.masks[1]) << 8 |
             Channel(v, h.masks[2]);
    }
  }
}

// Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, so 12 bytes.
std::size_t RowStride(int width, int bitCount) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

// `height` is the absolute row count, while the sign of h.height still tells the row order.
DecodedImage DecodeBits(std::span<const std::uint8_t> bits, const DibHeader& h, int height,
                        const std::vector<std::uint32_t>& palette) {
  const std::size_t stride = RowStride(h.width, h.bitCount);
  // This one check covers the row spans taken below, and callers also depend on it when they read
  // the same bytes again for alpha or step past them to the mask.
  if (bits.size() < stride * static_cast<std::size_t>(height)) Fail("the pixel data is cut short");
  DecodedImage image;
  image.Width = h.width;
  image.Height = height;
  image.Pixels.resize(static_cast<std::size_t>(h.width) * static_cast<std::size_t>(height));
  const bool bottomUp = h.height > 0;
  for (int y = 0; y < height; ++y) {
    // For a bottom-up picture of 10 rows, output row 0 comes from stored row 9.
    const int stored = bottomUp ? height - 1 - y : y;
    const auto row = bits.subspan(static_cast<std::size_t>(stored) * stride, stride);
    for (int x = 0; x < h.width; ++x)
      image.Pixels[static_cast<std::size_t>(y) * h.width + x] = ReadPixel(row, x, h, palette);
  }
  return image;
}

// Clears the alpha of masked pixels and keeps their colour bits. With hasAlpha set, or with a mask
// too short for the whole picture, the pixels stay as they are.
void ApplyIconMask(DecodedImage& image, std::span<const std::uint8_t> mask, bool bottomUp, bool hasAlpha) {
  const std::size_t stride = RowStride(image.Width, 1);
  const bool haveMask = mask.size() >= stride * static_cast<std::size_t>(image.Height);
  for (int y = 0; y < image.Height; ++y) {
    const int stored = bottomUp ? image.Height - 1 - y : y;
    for (int x = 0; x < image.Width; ++x) {
      std::uint32_t& p = image.Pixels[static_cast<std::size_t>(y) * image.Width + x];
      const bool transparent =
          haveMask && (mask[static_cast<std::size_t>(stored) * stride + x / 8] >> (7 - x % 8) & 1);
      if (transparent && !hasAlpha) p &= 0x00FFFFFFu;
    }
  }
}

// Copies the alpha bytes of a bottom-up 32-bit icon image; false (nothing copied) when all are 0.
bool TakeIconAlpha(DecodedImage& image, std::span<const std::uint8_t> bits) {
  const std::size_t stride = RowStride(image.Width, 32);
  // Byte 3 of each 4-byte pixel is its alpha. Reading it needs no size check, because DecodeBits
  // has already required the same stride times height.
  auto alphaAt = [&](int x, int y) {
    const int stored = image.Height - 1 - y;
    return static_cast<std::uint32_t>(
        bits[static_cast<std::size_t>(stored) * stride + static_cast<std::size_t>(x) * 4 + 3]);
  };
  // The scan stops at the first non-zero alpha. If there is none, taking the bytes literally would
  // make the whole icon invisible, so the mask decides instead.
  bool any = false;
  for (int y = 0; y < image.Height && !any; ++y)
    for (int x = 0; x < image.Width && !any; ++x) any = alphaAt(x, y) != 0;
  if (!any) return false;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      std::uint32_t& p = image.Pixels[static_cast<std::size_t>(y) * image.Width + x];
      p = (p & 0x00FFFFFFu) | alphaAt(x, y) << 24;
    }
  return true;
}

}  // namespace

DecodedImage DecodeDib(std::span<const std::uint8_t> bytes, bool withIconMask) {
  DibHeader h = ReadDibHeader(bytes);
  if (withIconMask) {
    // Halving comes before CheckHeader so that the size limit and the row count apply to the
    // picture alone: a stored height of 64 means 32 rows. Negative heights are refused, so icon
    // rows are bottom-up from here on.
    if (h.height <= 0 || h.height % 2 != 0) Fail("an icon image must store twice its height");
    h.height /= 2;
  }
  CheckHeader(h);
  std::size_t at = h.headerSize;
  const std::vector<std::uint32_t> palette = ReadPalette(bytes, h, at);
  // subspan requires an offset within the span, and ReadPalette may have moved `at` past the end
  // for depths above 8 bits.
  if (at > bytes.size()) Fail("the pixel data is missing");
  const int height = std::abs(h.height);
  const auto bits = bytes.subspan(at);
  DecodedImage image = DecodeBits(bits, h, height, palette);
  if (withIconMask) {
    const std::size_t colourBytes = RowStride(h.width, h.bitCount) * static_cast<std::size_t>(height);
    // 32-bit icon images carry their own alpha; the mask then only matters when all alpha is 0.
    const bool hasAlpha = h.bitCount == 32 && TakeIconAlpha(image, bits);
    // The mask follows the colour rows directly. DecodeBits has proved that colourBytes are
    // present, so this span may be empty but its start is in range.
    ApplyIconMask(image, bits.subspan(colourBytes), true, hasAlpha);
  }
  return image;
}

DecodedImage DecodeBmpFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize) Fail("the file header is cut short");
  if (bytes[0] != 'B' || bytes[1] != 'M') Fail("the signature is not BM");
  const std::uint32_t bitsOffset = U32(bytes, 10);
  // The header and palette offsets count from here, while bitsOffset counts from the start of the
  // file; hence kFileHeaderSize is added when the two are compared.
  const auto dib = bytes.subspan(kFileHeaderSize);
  DibHeader h = ReadDibHeader(dib);
  CheckHeader(h);
  std::size_t at = h.headerSize;
  const std::vector<std::uint32_t> palette = ReadPalette(dib, h, at);
  // The stated bits offset wins when it points past the palette; some writers leave it 0.
  std::size_t bitsAt = kFileHeaderSize + at;
  if (bitsOffset != 0) {
    if (bitsOffset < kFileHeaderSize + h.headerSize || bitsOffset > bytes.size())
      Fail("the pixel data offset " + std::to_string(bitsOffset) + " lies outside the file");
    bitsAt = bitsOffset;
  }
  if (bitsAt > bytes.size()) Fail("the pixel data is missing");
  return DecodeBits(bytes.subspan(bitsAt), h, std::abs(h.height), palette);
}

// Writes a 14-byte file header, a 40-byte info header and padded rows. A 2 x 2 image has a stride
// of 8, so 16 bytes of pixels and a file of 70.
std::vector<std::uint8_t> EncodeBmpFile(const DecodedImage& image) {
  const std::size_t stride = RowStride(image.Width, 24);
  const std::size_t bitsSize = stride * static_cast<std::size_t>(image.Height);
  const std::size_t fileSize = kFileHeaderSize + 40 + bitsSize;
  // The zero fill matters: header fields not written below, such as the compression, and the
  // padding at row ends must be 0.
  std::vector<std::uint8_t> out(fileSize, 0);
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<std::uint32_t>(fileSize));
  put32(10, kFileHeaderSize + 40);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(image.Width));
  put32(22, static_cast<std::uint32_t>(image.Height));
  put16(26, 1);
  put16(28, 24);
  put32(34, static_cast<std::uint32_t>(bitsSize));
  for (int y = 0; y < image.Height; ++y) {
    // The positive height in the header declares bottom-up rows, so image row 0 goes last in the
    // file.
    std::size_t at = kFileHeaderSize + 40 + static_cast<std::size_t>(image.Height - 1 - y) * stride;
    for (int x = 0; x < image.Width; ++x, at += 3) {
      const std::uint32_t p = image.At(x, y);
      out[at] = static_cast<std::uint8_t>(p);
      out[at + 1] = static_cast<std::uint8_t>(p >> 8);
      out[at + 2] = static_cast<std::uint8_t>(p >> 16);
    }
  }
  return out;
}

// Each entry's Data is a view into `bytes`, so the file's buffer must outlive the returned
// entries. `type` is written before it is checked.
std::vector<IconDirEntry> ReadIconDirectory(std::span<const std::uint8_t> bytes, int& type) {
  if (bytes.size() < 6) throw EInvalidGraphic("Invalid icon: the header is cut short");
  type = static_cast<int>(U16(bytes, 2));
  if (U16(bytes, 0) != 0 || (type != 1 && type != 2))
    throw EInvalidGraphic("Invalid icon: not an icon or cursor file");
  const std::size_t count = U16(bytes, 4);
  if (count == 0) throw EInvalidGraphic("Invalid icon: the file holds no image");
  if (bytes.size() < 6 + count * 16) throw EInvalidGraphic("Invalid icon: the directory is cut short");
  std::vector<IconDirEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + i * 16;
    const std::uint32_t size = U32(bytes, at + 8), offset = U32(bytes, at + 12);
    // Comparing with what remains after the offset avoids the sum offset + size, which can wrap in
    // 32 bits. The first test keeps the subtraction from going below zero.
    if (offset > bytes.size() || size > bytes.size() - offset)
      throw EInvalidGraphic("Invalid icon: image " + std::to_string(i) + " lies outside the file");
    IconDirEntry e;
    e.Width = bytes[at] == 0 ? 256 : bytes[at];
    e.Height = bytes[at + 1] == 0 ? 256 : bytes[at + 1];
    // The same directory bytes differ by type: a cursor keeps its hot spot at 4 and 6, an icon its
    // bit count at 6. BitCount therefore stays 0 for cursors.
    if (type == 2) {
      e.HotSpotX = static_cast<int>(U16(bytes, at + 4));
      e.HotSpotY = static_cast<int>(U16(bytes, at + 6));
    } else {
      e.BitCount = static_cast<int>(U16(bytes, at + 6));
    }
    e.Data = bytes.subspan(offset, size);
    entries.push_back(e);
  }
  return entries;
}

bool IsPngData(std::span<const std::uint8_t> data) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size test must come first, since std::equal reads 8 bytes from data without knowing its
  // end.
  return data.size() >= 8 && std::equal(std::begin(kSignature), std::end(kSignature), data.begin());
}
