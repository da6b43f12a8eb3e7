// Bitmaps, icons and pictures from hand-assembled bytes, laid out by the public .bmp and .ico
// file formats, and the stored Glyph.Data / Picture.Data forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classlib/graphics/TMetafile.h"
#include "platform/classlib/graphics/TPen.h"
#include "platform/classlib/graphics/TPicture.h"
#include "platform/classlib/graphics/dib_codec.h"
#include "platform/classlib/graphics/glyphs.h"
#include "platform/classlib/graphics/graphics_errors.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
Bytes Prefix(Bytes bytes, std::size_t n) {
  bytes.resize(n);
  return bytes;
}
Bytes U16(unsigned v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
}
Bytes U32(std::uint32_t v) {
  return Cat({U16(v & 0xFFFF), U16(v >> 16)});
}

// 2 x 2, 4 bits per pixel, bottom-up, 3 palette entries (blue, green, red, 0):
//   top row:    red, black        bottom row: white, red
Bytes TwoByTwo4Bit() {
  const Bytes info =
      Cat({U32(40), U32(2), U32(2), U16(1), U16(4), U32(0), U32(8), U32(0), U32(0), U32(3), U32(0)});
  const Bytes palette = {0, 0, 0, 0, /*red*/ 0, 0, 255, 0, /*white*/ 255, 255, 255, 0};
  const Bytes rows = {0x21, 0, 0, 0, /*top*/ 0x10, 0, 0, 0};
  return Cat({{'B', 'M'}, U32(14 + 40 + 12 + 8), U32(0), U32(14 + 40 + 12), info, palette, rows});
}

// 3 x 1, 24 bits, top-down (negative height): blue, green, red pixels, row padded to 12 bytes.
Bytes ThreeByOne24BitTopDown() {
  const Bytes info = Cat({U32(40), U32(3), U32(static_cast<std::uint32_t>(-1)), U16(1), U16(24), U32(0),
                          U32(12), U32(0), U32(0), U32(0), U32(0)});
  const Bytes rows = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
  return Cat({{'B', 'M'}, U32(14 + 40 + 12), U32(0), U32(14 + 40), info, rows});
}

// 8 x 1, 1 bit, the old 12-byte core header with 3-byte palette entries: 10110000.
Bytes EightByOne1BitCore() {
  const Bytes core = Cat({U32(12), U16(8), U16(1), U16(1), U16(1)});
  const Bytes palette = {0, 0, 0, 255, 255, 255};
  const Bytes rows = {0xB0, 0, 0, 0};
  return Cat({{'B', 'M'}, U32(14 + 12 + 6 + 4), U32(0), U32(14 + 12 + 6), core, palette, rows});
}

// A 2 x 2 icon, 4 bits, 2 palette entries (black, white), AND mask making bottom-right transparent:
//   top row: white, black       bottom row: black, (transparent)
Bytes TwoByTwoIcon() {
  const Bytes info =
      Cat({U32(40), U32(2), U32(4), U16(1), U16(4), U32(0), U32(16), U32(0), U32(0), U32(2), U32(0)});
  const Bytes palette = {0, 0, 0, 0, 255, 255, 255, 0};
  const Bytes colour = {0x00, 0, 0, 0, /*top*/ 0x10, 0, 0, 0};
  const Bytes mask = {0x40, 0, 0, 0, /*top*/ 0x00, 0, 0, 0};
  const Bytes image = Cat({info, palette, colour, mask});
  const Bytes entry =
      Cat({{2, 2, 2, 0}, U16(1), U16(4), U32(static_cast<std::uint32_t>(image.size())), U32(22)});
  return Cat({U16(0), U16(1), U16(1), entry, image});
}

Bytes GlyphData(const Bytes& bmp) {
  return Cat({U32(static_cast<std::uint32_t>(bmp.size())), bmp});
}
Bytes PictureData(const std::string& className, const Bytes& data) {
  Bytes name = {static_cast<std::uint8_t>(className.size())};
  name.insert(name.end(), className.begin(), className.end());
  return Cat({name, data});
}

TColor At(const TBitmap& b, int x, int y) {
  return QColorToColor(QColor(b.Image().pixel(x, y)));
}

TEST(BitmapFiles, DecodeHandMadeFixtures) {
  TBitmap four;
  four.LoadFromBmp(TwoByTwo4Bit());
  ASSERT_EQ(four.Width(), 2);
  ASSERT_EQ(four.Height(), 2);
  EXPECT_EQ(At(four, 0, 0), clRed);
  EXPECT_EQ(At(four, 1, 0), clBlack);
  EXPECT_EQ(At(four, 0, 1), clWhite);
  EXPECT_EQ(At(four, 1, 1), clRed);
  EXPECT_EQ(four.TransparentColor(), clWhite);

  TBitmap truecolour;
  truecolour.LoadFromBmp(ThreeByOne24BitTopDown());
  EXPECT_EQ(At(truecolour, 0, 0), clBlue);
  EXPECT_EQ(At(truecolour, 1, 0), clLime);
  EXPECT_EQ(At(truecolour, 2, 0), clRed);

  const DecodedImage mono = DecodeBmpFile(EightByOne1BitCore());
  ASSERT_EQ(mono.Width, 8);
  const std::uint32_t w = 0xFFFFFFFF, k = 0xFF000000;
  EXPECT_EQ(mono.Pixels, (std::vector<std::uint32_t>{w, k, w, w, k, k, k, k}));
}

// 1 x 1, 32 bits with colour masks after the 40-byte info header; each channel is scaled from
// its mask's width to 8 bits, however wide the mask.
TEST(BitmapFiles, ColourMasksOfAnyWidthScaleToEightBits) {
  struct Case {
    const char* name;
    std::uint32_t red, green, blue;
    std::uint32_t pixel;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"8 bits each", 0xFF0000, 0x00FF00, 0x0000FF, 0x00123456, 0xFF123456},
      {"10 bits each, red full", 0x3FF00000, 0x000FFC00, 0x000003FF, 0x3FF00000, 0xFFFF0000},
      {"32 bits each, all set", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
      {"32 bits each, half", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x80000000, 0xFF7F7F7F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes info =
        Cat({U32(40), U32(1), U32(1), U16(1), U16(32), U32(3), U32(4), U32(0), U32(0), U32(0), U32(0)});
    const Bytes bmp = Cat({{'B', 'M'},
                           U32(14 + 40 + 12 + 4),
                           U32(0),
                           U32(14 + 40 + 12),
                           info,
                           U32(c.red),
                           U32(c.green),
                           U32(c.blue),
                           U32(c.pixel)});
    const DecodedImage image = DecodeBmpFile(bmp);
    ASSERT_EQ(image.Pixels.size(), 1u);
    EXPECT_EQ(image.Pixels[0], c.expected) << std::hex << image.Pixels[0];
  }
}

TEST(BitmapFiles, BadBytesGiveAClearError) {
  auto patched = [](std::size_t at, std::uint8_t value) {
    Bytes b = TwoByTwo4Bit();
    b[at] = value;
    return b;
  };
  Bytes cut = TwoByTwo4Bit();
  cut.resize(cut.size() - 1);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", {}, "file header is cut short"},
      {"signature", patched(1, 'X'), "signature"},
      {"pixels cut", cut, "pixel data is cut short"},
      {"bit count 3", patched(28, 3), "bit count 3"},
      {"run-length", patched(30, 2), "compression 2"},
      {"width 0", patched(18, 0), "bad size"},
      {"huge", patched(21, 0x7F), "too large"},
      {"offset past end", patched(10, 0xF0), "outside the file"},
      {"header size", patched(14, 20), "info header size 20"},
      {"palette cut", Prefix(TwoByTwo4Bit(), 60), "colour table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bitmap;
    bitmap.LoadFromBmp(TwoByTwo4Bit());
    try {
      bitmap.LoadFromBmp(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(bitmap.Width(), 2);  // unchanged
  }
}

TEST(GlyphData, ReadsTheSizedBitmapAndRejectsBadSizes) {
  TBitmap glyph;
  glyph.ReadData(GlyphData(TwoByTwo4Bit()));
  EXPECT_EQ(glyph.Width(), 2);
  EXPECT_THROW(glyph.ReadData(Bytes{1, 2}), EInvalidGraphic);
  Bytes tooLong = GlyphData(TwoByTwo4Bit());
  tooLong[0] += 1;
  try {
    glyph.ReadData(tooLong);
    ADD_FAILURE();
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(std::string(e.what()).find("exceeds"), std::string::npos);
  }
  // Written back and read again, the picture survives.
  TBitmap copy;
  copy.ReadData(glyph.WriteData());
  EXPECT_EQ(copy.Image(), glyph.Image());
}

TEST(Glyphs, BottomLeftColourIsTransparentAndCellsSplit) {
  TBitmap glyph;
  glyph.LoadFromBmp(TwoByTwo4Bit());
  const QImage up = GlyphImage(glyph, 1, gsUp);
  EXPECT_EQ(qAlpha(up.pixel(0, 1)), 0);  // white, the bottom-left colour
  EXPECT_EQ(qAlpha(up.pixel(0, 0)), 255);
  EXPECT_EQ(QColorToColor(QColor(up.pixel(0, 0))), clRed);
  // Two cells of 1 x 2: the second (disabled) cell is the right column.
  const QImage disabled = GlyphImage(glyph, 2, gsDisabled);
  ASSERT_EQ(disabled.width(), 1);
  EXPECT_EQ(QColorToColor(QColor(disabled.pixel(0, 0))), clBlack);
  // With one cell the disabled look is embossed: the dark red pixel in shadow grey.
  const QImage embossed = GlyphImage(glyph, 1, gsDisabled);
  EXPECT_EQ(QColorToColor(QColor(embossed.pixel(0, 0))), clGray);
  EXPECT_EQ(QColorToColor(QColor(embossed.pixel(1, 1))), clGray);
  EXPECT_TRUE(GlyphImage(TBitmap(), 1, gsUp).isNull());
}

TEST(Icons, ReadHandMadeIconAndStayEmptyOnBadData) {
  TIcon icon;
  ASSERT_TRUE(icon.LoadFromBytes(TwoByTwoIcon())) << icon.LoadError();
  EXPECT_EQ(icon.Width(), 2);
  EXPECT_EQ(icon.Image().pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(icon.Image().pixel(1, 0), 0xFF000000u);
  EXPECT_EQ(qAlpha(icon.Image().pixel(1, 1)), 0);
  EXPECT_EQ(icon.WriteData(), TwoByTwoIcon());

  Bytes outside = TwoByTwoIcon();
  outside[14] = 0xFF;  // the image's size
  const Bytes bad[] = {{}, {0, 0, 1, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}, outside, Prefix(TwoByTwoIcon(), 30)};
  for (const Bytes& bytes : bad) {
    TIcon broken;
    EXPECT_FALSE(broken.LoadFromBytes(bytes));
    EXPECT_TRUE(broken.Empty());
    EXPECT_FALSE(broken.LoadError().empty());
  }
  TIcon missing;
  EXPECT_FALSE(missing.LoadIconFile("/nonexistent/folder/x.ico"));
  EXPECT_TRUE(missing.Empty());
}

TEST(PictureData, ReadsEachKindAndReportsBadData) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&] { ++changes; };
  picture.ReadData(PictureData("TBitmap", GlyphData(TwoByTwo4Bit())));
  ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_GE(changes, 1);

  picture.ReadData(PictureData("ticon", TwoByTwoIcon()));
  ASSERT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Icon().Width(), 2);
  EXPECT_EQ(picture.WriteData(), PictureData("TIcon", TwoByTwoIcon()));

  picture.ReadData(PictureData("TIcon", {9, 9, 9}));  // an unreadable icon: empty, no error
  EXPECT_TRUE(picture.Graphic()->Empty());

  const Bytes wmf = {0xD7, 0xCD, 0xC6, 0x9A, 0,    0, 0, 0, 0, 0, 0xC0,
                     0x03, 0xE0, 0x01, 0xE0, 0x01, 0, 0, 0, 0, 0, 0};
  picture.ReadData(PictureData("TMetafile", wmf));
  ASSERT_NE(dynamic_cast<TMetafile*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 960 * 96 / 480);
  EXPECT_EQ(picture.WriteData(), PictureData("TMetafile", wmf));

  picture.ReadData(Bytes{0});
  EXPECT_EQ(picture.Graphic(), nullptr);

  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", {}, "class name is missing"},
      {"name cut", {9, 'T', 'B', 'i', 't'}, "class name is cut short"},
      {"unknown class", PictureData("TJpegImage", {1, 2}), "unknown picture class TJpegImage"},
      {"bitmap cut", PictureData("TBitmap", {5, 0, 0, 0, 'B', 'M'}), "exceeds"},
      {"bitmap bad", PictureData("TBitmap", GlyphData({'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
       "info header"},
  };
  picture.ReadData(PictureData("TBitmap", GlyphData(TwoByTwo4Bit())));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      picture.ReadData(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(picture.Width(), 2);  // the picture as it was
  }
}

TEST(PictureAssign, CopiesBetweenPicturesAndGraphics) {
  TPicture source;
  source.Bitmap().LoadFromBmp(TwoByTwo4Bit());
  TPicture target;
  target.Assign(source);
  ASSERT_NE(target.Graphic(), source.Graphic());
  EXPECT_EQ(target.Bitmap().Image(), source.Bitmap().Image());
  TBitmap bitmap;
  bitmap.Assign(source);
  EXPECT_EQ(bitmap.Width(), 2);
  TIcon icon;
  icon.LoadFromBytes(TwoByTwoIcon());
  target.Assign(icon);
  EXPECT_EQ(dynamic_cast<TIcon*>(target.Graphic())->Width(), 2);
  TPen pen;
  EXPECT_THROW(target.Assign(pen), EConvertError);
  EXPECT_THROW(bitmap.Assign(pen), EConvertError);
}

}  // namespace
