#include "edition/mixer/fader_colors.h"

#include "edition/mixer/TMIXER.h"
#include "platform/classlib/controls/TWinControl.h"

FaderColors HolderColors(const TControl& trackOrKnob) {
  const TControl* control = &trackOrKnob;
  while (control && !dynamic_cast<const TMIXER*>(control)) control = control->Parent();
  const TWinControl* holder = control ? control->Parent() : nullptr;
  if (!holder) return {};
  return {holder->Color(), holder->Font().Color()};
}

FaderColors PaintFaderBackground(const TControl& trackOrKnob, TCanvas& canvas, const TRect& area) {
  FaderColors colors = HolderColors(trackOrKnob);
  canvas.Brush().SetColor(colors.Face);
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(area);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetStyle(psSolid);
  return colors;
}
