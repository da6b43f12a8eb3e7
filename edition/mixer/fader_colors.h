// The colours a fader bank paints with: those of the control that holds the mixer.
#pragma once

#include "platform/classlib/controls/TControl.h"
#include "platform/classlib/graphics/TCanvas.h"

struct FaderColors {
  TColor Face = clBtnFace;  // the holder's Color
  TColor Ink = clBlack;     // the holder's font colour
};

// For a track or a knob: the holder is the parent of the mixer it sits on.
FaderColors HolderColors(const TControl& trackOrKnob);

// Fills Area with the holder's colour and sets a one-pixel solid pen; the colours are returned.
FaderColors PaintFaderBackground(const TControl& trackOrKnob, TCanvas& canvas, const TRect& area);
