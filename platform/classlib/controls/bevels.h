// The three-dimensional frames panels and bevels draw.
#pragma once

#include "platform/classlib/graphics/TCanvas.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// Draws Width frames inside R, the top and left sides in Top, the bottom and right in Bottom
// (which owns both far corners), and shrinks R past them. The pen keeps the last colour used.
void Frame3D(TCanvas& canvas, TRect& r, TColor top, TColor bottom, int width);
// A bevel's frame: lowered is shadow above and left, highlight below and right; raised swapped.
void BevelFrame(TCanvas& canvas, TRect& r, TPanelBevel bevel, int width);
