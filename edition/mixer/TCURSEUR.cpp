#include "edition/mixer/TCURSEUR.h"

#include "edition/mixer/TCUR.h"
#include "edition/mixer/TMIXER.h"
#include "edition/mixer/fader_colors.h"

TCURSEUR::TCURSEUR(TComponent* owner) : TGraphicControl(owner) {}

TCUR* TCURSEUR::Fader() const {
  return dynamic_cast<TCUR*>(Parent());
}

void TCURSEUR::KnobMouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
  TCUR* fader = Fader();
  if (!fader || !IsDragState(Shift)) return;
  GrabPoint = static_cast<std::int16_t>(AlongTravel(fader->Kind(), X, Y));
}

void TCURSEUR::KnobMouseMove(TObject*, TShiftState Shift, int X, int Y) {
  TCUR* fader = Fader();
  if (!fader || !IsDragState(Shift)) return;
  TCURKIND kind = fader->Kind();
  int delta = DragDelta(kind, GrabPoint, X, Y);
  if (delta == 0) return;
  int moved = MovedBy(kind, fader->KnobPosition(), delta);
  bool inTravel = fader->Travel().Contains(moved);
  if (inTravel) fader->MoveKnobTo(moved);
  // A handler of the report may rebuild the faders: nothing of this one is touched after it.
  if (!fader->IsMaster) {
    if (inTravel) fader->NotifyChange();
    return;
  }
  // The others follow even when the master itself is stopped by the end of its travel.
  if (TMIXER* mixer = fader->Mixer())
    mixer->MoveAllFaders(moved, static_cast<std::int16_t>(delta),
                         Shift == ssLeft ? kMoveRelative : kMoveAbsolute);
}

void TCURSEUR::MasterDblClick(TObject*) {
  TCUR* fader = Fader();
  if (!fader) return;
  if (TMIXER* mixer = fader->Mixer()) mixer->MoveAllFaders(fader->KnobPosition(), 0, kMoveAbsolute);
}

void TCURSEUR::Paint() {
  TCUR* fader = Fader();
  if (!fader) return;
  TCanvas& canvas = Canvas();
  FaderColors colors = PaintFaderBackground(*this, canvas, ClientRect());
  KnobOutline outline = KnobFigure(fader->Kind(), ClientWidth(), ClientHeight());
  canvas.Pen().SetColor(clWhite);
  canvas.MoveTo(outline.Light[0].X, outline.Light[0].Y);
  for (size_t i = 1; i < outline.Light.size(); ++i) canvas.LineTo(outline.Light[i].X, outline.Light[i].Y);
  canvas.Pen().SetColor(colors.Ink);
  for (const TPoint& p : outline.Dark) canvas.LineTo(p.X, p.Y);
}
