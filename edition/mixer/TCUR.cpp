#include "edition/mixer/TCUR.h"

#include "edition/mixer/TCURSEUR.h"
#include "edition/mixer/TMIXER.h"
#include "edition/mixer/fader_colors.h"

TCUR::TCUR(TComponent* owner) : TPanel(owner) {
  SetParent(dynamic_cast<TWinControl*>(owner));
  SetParentShowHint(false);
  SetShowHint(false);
  OnResize = TNotifyEvent(this, &TCUR::Resize, "Resize");
  knob_ = CreateComponent<TCURSEUR>(*this);
  knob_->SetParent(this);
  knob_->SetParentShowHint(false);
  knob_->SetShowHint(false);
  knob_->OnMouseDown = TMouseEvent(knob_, &TCURSEUR::KnobMouseDown, "KnobMouseDown");
  knob_->OnMouseMove = TMouseMoveEvent(knob_, &TCURSEUR::KnobMouseMove, "KnobMouseMove");
  if (auto* mixer = dynamic_cast<TMIXER*>(owner)) SetKind(mixer->Kind());
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBorderStyle(bsNone);
}

TMIXER* TCUR::Mixer() const {
  auto* mixer = dynamic_cast<TMIXER*>(Parent());
  return mixer && mixer->Fader(Index) == this ? mixer : nullptr;
}

void TCUR::SetKind(TCURKIND value) {
  if (value == kind_) return;
  kind_ = value;
  Resize(this);
  NotifyChange();
}

FaderTravel TCUR::Travel() const {
  return TravelOf(kind_, ClientWidth(), ClientHeight());
}

int TCUR::KnobPosition() const {
  return kind_ == ckVertical ? knob_->Top() : knob_->Left();
}

void TCUR::MoveKnobTo(int position) {
  if (kind_ == ckVertical)
    knob_->SetTop(position);
  else
    knob_->SetLeft(position);
}

std::int32_t TCUR::PositionToValue(std::int32_t Min, std::int32_t Max) const {
  return ::PositionToValue(Travel(), KnobPosition(), Min, Max);
}

void TCUR::ValueToPosition(std::int32_t Offset, std::int32_t Span) {
  MoveKnobTo(::ValueToPosition(Travel(), Offset, Span));
}

void TCUR::PlaceKnob() {
  MoveKnobTo(Travel().Start);
  // The report comes last: a handler may rebuild the faders.
  if (!IsMaster) return NotifyChange();
  if (TMIXER* mixer = Mixer()) mixer->MoveAllFaders(KnobPosition(), 0, kMoveAbsolute);
}

void TCUR::NotifyChange() {
  if (IsMaster) return;
  if (TMIXER* mixer = Mixer()) mixer->DoOneChange(Index);
}

void TCUR::Resize(TObject*) {
  TRect r = KnobBoundsAtStart(kind_, ClientWidth(), ClientHeight());
  knob_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TCUR::Paint() {
  TPanel::Paint();
  TCanvas& canvas = Canvas();
  FaderColors colors = PaintFaderBackground(*this, canvas, ClientRect());
  for (const FigureLine& line : TrackFigure(kind_, ClientWidth(), ClientHeight())) {
    canvas.Pen().SetColor(line.Light ? clWhite : colors.Ink);
    canvas.MoveTo(line.From.X, line.From.Y);
    canvas.LineTo(line.To.X, line.To.Y);
  }
}
