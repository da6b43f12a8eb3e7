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
