// Button glyphs: a bitmap of NumGlyphs equal cells side by side (up, disabled, down, exclusive),
// whose bottom-left pixel's colour is transparent in every cell.
#pragma once

#include <QImage>

#include "platform/classlib/graphics/TBitmap.h"

enum TGlyphState { gsUp, gsDisabled, gsDown, gsExclusive };

// The picture for a state, Format_ARGB32 with the transparent colour cleared: the state's own
// cell when the glyph has it, else the up cell (embossed for gsDisabled). Null for an empty glyph.
QImage GlyphImage(const TBitmap& glyph, int numGlyphs, TGlyphState state);

// The image with every pixel of `transparent` (0x00BBGGRR) made fully transparent.
QImage WithTransparentColor(const QImage& image, TColor transparent);
// The disabled look of a glyph: its dark shapes once in the highlight colour 1 pixel right and
// down, then in the shadow colour in place; everything else transparent.
QImage EmbossedGlyph(const QImage& glyphWithAlpha);
