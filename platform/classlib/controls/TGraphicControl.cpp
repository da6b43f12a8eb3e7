/*
 * Gives a windowless control a painted widget and keeps its canvas font equal to the control's
 * font.
 */
#include "platform/classlib/controls/TGraphicControl.h"

#include "platform/classlib/controls/control_widgets.h"

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner, new PaintedWidget(*this, &canvas_), false) {
  canvas_.Font().Assign(Font());
}

void TGraphicControl::FontChanged() {
  canvas_.Font().Assign(Font());
  TControl::FontChanged();
}
