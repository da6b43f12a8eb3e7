#include "edition/envelope/TMYENV.h"

#include <algorithm>

#include "core/banks/delayed_send.h"
#include "edition/params/edition_control.h"

TMYENV::TMYENV(TComponent* owner) : TPanel(owner) {
  InitEditionControl(*this, owner, "Envelope");
  myPen_.SetWidth(1);
  myPen_.SetColor(clBlack);
  myPen_.SetStyle(psSolid);
  SetBounds(Left(), Top(), 160, 80);
  nbp_ = 1;
  OnResize = TNotifyEvent(this, &TMYENV::SizePoints, "SizePoints");
  SetCaption("");
  SetBounds(5, 5, Width(), Height());
  SetNbp(5);
}

// Properties by point number.

std::int32_t TMYENV::XLsb(int point) const {
  return IsPoint(point) ? x_[point - 1].lsb : -1;
}

std::int32_t TMYENV::YLsb(int point) const {
  return IsPoint(point) ? y_[point - 1].lsb : -1;
}

void TMYENV::SetXLsb(int point, std::int32_t value) {
  if (IsPoint(point)) x_[point - 1].lsb = value;
}

void TMYENV::SetYLsb(int point, std::int32_t value) {
  if (IsPoint(point)) y_[point - 1].lsb = value;
}

std::uint8_t TMYENV::XPointType(int point) const {
  return IsPoint(point) ? x_[point - 1].type : std::uint8_t{ptBound};
}

std::uint8_t TMYENV::YPointType(int point) const {
  return IsPoint(point) ? y_[point - 1].type : std::uint8_t{ptBound};
}

void TMYENV::SetXPointType(int point, int value) {
  if (IsPoint(point)) x_[point - 1].type = static_cast<std::uint8_t>(PointTypeFromLayout(value).Value);
}

void TMYENV::SetYPointType(int point, int value) {
  if (IsPoint(point)) y_[point - 1].type = static_cast<std::uint8_t>(PointTypeFromLayout(value).Value);
}

std::int32_t TMYENV::GetXParam(int point) const {
  return XPointType(point) == ptBound ? XLsb(point) : -1;
}

std::int32_t TMYENV::GetYParam(int point) const {
  return YPointType(point) == ptBound ? YLsb(point) : -1;
}

void TMYENV::SetReadOnly(bool value) {
  if (value != readOnly_) readOnly_ = value;
}

// Markers.

TPT* TMYENV::Marker(int point) const {
  return point >= 1 && point <= static_cast<int>(markers_.size()) ? markers_[static_cast<size_t>(point - 1)]
                                                                  : nullptr;
}

int TMYENV::PointOf(const TObject* marker) const {
  for (size_t i = 0; i < markers_.size(); ++i)
    if (markers_[i] == marker) return static_cast<int>(i) + 1;
  return 0;
}

void TMYENV::DestroyMarkers() {
  std::vector<TPT*> markers;
  markers.swap(markers_);
  for (TPT* marker : markers) RemoveComponent(marker).reset();
}

void TMYENV::MakeMarkers() {
  for (int i = 1; i <= nbp_; ++i)
    markers_.push_back(CreateComponent<TPT>(*this, static_cast<std::uint8_t>(i)));
  SizePoints(this);
}

void TMYENV::SetNbp(int value) {
  value = NbpFromLayout(value).Value;
  if (value == nbp_ && markers_.size() == nbp_) return;
  DestroyMarkers();
  nbp_ = static_cast<std::uint8_t>(value);
  MakeMarkers();
  Repaint();
}

void TMYENV::SizePoints(TObject*) {
  int side = MarkerSide(ClientWidth());
  for (TPT* marker : markers_) {
    marker->Brush().SetColor(PntColor);
    marker->SetShape(PntType);
    marker->SetBounds(marker->Left(), marker->Top(), side, side);
  }
  KeepMarkersInTravel();
  UpdateHints();
}

void TMYENV::Loaded() {
  TPanel::Loaded();
  SizePoints(this);  // the stored shape and colour reach the markers
}

// Geometry.

MarkerTravel TMYENV::XTravelOf(int point) const {
  TPT* marker = Marker(point);
  TPT* before = Marker(point - 1);
  int start = before ? before->Left() + before->Width() : 0;
  return XTravel(start, ClientWidth(), nbp_, marker ? marker->Width() : 0);
}

MarkerTravel TMYENV::YTravelOf(int point) const {
  TPT* marker = Marker(point);
  return YTravel(ClientHeight(), marker ? marker->Height() : 0);
}

int TMYENV::XMinPos(int point) const {
  return XTravelOf(point).Min;
}

int TMYENV::XMaxPos(int point) const {
  return XTravelOf(point).Max;
}

int TMYENV::YMinPos(int point) const {
  return YTravelOf(point).Min;
}

int TMYENV::YMaxPos(int point) const {
  return YTravelOf(point).Max;
}

EditionParams* TMYENV::Params() const {
  return dynamic_cast<EditionParams*>(Owner());
}

ParamRange TMYENV::RangeOf(std::int32_t param) const {
  EditionParams* params = Params();
  return param < 0 || !params ? ParamRange{} : params->DisplayRange(param);
}

void TMYENV::KeepMarkersInTravel() {
  for (int i = 1; i <= static_cast<int>(markers_.size()); ++i) {
    TPT* marker = Marker(i);
    marker->SetBounds(XTravelOf(i).Clamp(marker->Left()), YTravelOf(i).Clamp(marker->Top()), marker->Width(),
                      marker->Height());
  }
}

// Values and places.

void TMYENV::SetPointX(int point, std::int32_t value) {
  TPT* marker = Marker(point);
  if (!marker) return;
  int old = marker->Left();
  int left = XPosition(value, XRange(point), XTravelOf(point), XPointType(point));
  marker->SetLeft(left);
  Changed(point);
  // Later points travel from this marker: they are placed again from the sound.
  if (left != old && point < nbp_)
    if (TPT* moved = Marker(point)) RefreshFromSound(moved, -2);
}

void TMYENV::SetPointY(int point, std::int32_t value) {
  TPT* marker = Marker(point);
  if (!marker) return;
  int top = YPosition(value, YRange(point), YTravelOf(point), YPointType(point));
  if (top == marker->Top()) return;
  marker->SetTop(top);
  Changed(point);
}

std::int32_t TMYENV::PointXValue(int point) {
  TPT* marker = Marker(point);
  EditionParams* params = Params();
  if (!marker || !params || !params->HasSound()) return 0;
  MarkerTravel travel = XTravelOf(point);
  marker->SetLeft(travel.Clamp(marker->Left()));
  return XValue(marker->Left(), XRange(point), travel);
}

std::int32_t TMYENV::PointYValue(int point) {
  TPT* marker = Marker(point);
  EditionParams* params = Params();
  if (!marker || !params || !params->HasSound()) return 0;
  MarkerTravel travel = YTravelOf(point);
  marker->SetTop(travel.Clamp(marker->Top()));
  return YValue(marker->Top(), YRange(point), travel);
}

void TMYENV::Changed(int point) {
  OnOneChange(this, static_cast<std::uint8_t>(point));
  OnChange(nullptr);
  Repaint();
}

// The protocol with the window.

void TMYENV::SetEditMode(bool Design) {
  OnOneChange = Design ? TNOTIFYINDEX() : TNOTIFYINDEX(this, &TMYENV::PointChanged, "PointChanged");
  SetReadOnly(Design);
}

void TMYENV::RefreshFromSound(TObject* Sender, std::int32_t Index) {
  EditionParams* params = Params();
  if (!params) return;
  OnOneChange = nullptr;  // what a refresh places is never written back
  ++refreshDepth_;
  int skipped = PointOf(Sender);
  const TObject* parent = Parent();
  // A coordinate without parameter depends on nothing: it is placed only when all are.
  auto concerns = [&](std::int32_t param) {
    return Index < 0 || (param >= 0 && params->DependsOn(parent, Index, param));
  };
  for (int i = 1; i <= nbp_; ++i) {
    if (i == skipped) continue;
    if (concerns(GetXParam(i))) SetPointX(i, params->GetParam(parent, GetXParam(i)));
    if (concerns(GetYParam(i))) SetPointY(i, params->GetParam(parent, GetYParam(i)));
  }
  KeepMarkersInTravel();
  UpdateHints();
  if (Index == -1) Repaint();
  RestartDelayedSend();  // every refresh of an envelope restarts the delayed send
  if (--refreshDepth_ == 0) OnOneChange = TNOTIFYINDEX(this, &TMYENV::PointChanged, "PointChanged");
}

void TMYENV::PointChanged(TObject*, std::uint8_t Index) {
  bool x = !dragMoves_ || dragMoves_->first;
  bool y = !dragMoves_ || dragMoves_->second;
  WriteBack(Index, x, y);
}

void TMYENV::WriteBack(int point, bool x, bool y) {
  EditionParams* params = Params();
  TPT* marker = Marker(point);
  if (!params || !marker) return;
  // An empty range has nothing to write: the point stays at its minimum.
  if (x && GetXParam(point) >= 0 && !XRange(point).Empty())
    params->SetParam(marker, Parent(), GetXParam(point), PointXValue(point));
  marker = Marker(point);  // the write may have refreshed the window
  if (y && marker && GetYParam(point) >= 0 && !YRange(point).Empty())
    params->SetParam(marker, Parent(), GetYParam(point), PointYValue(point));
}

void TMYENV::DragPoint(int point, int left, int top) {
  TPT* marker = Marker(point);
  if (!marker) return;
  // A bound coordinate whose range is empty stays at its minimum.
  bool xMoves = XPointType(point) == ptBound && !(GetXParam(point) >= 0 && XRange(point).Empty()) &&
                left != marker->Left();
  bool yMoves = YPointType(point) == ptBound && !(GetYParam(point) >= 0 && YRange(point).Empty()) &&
                top != marker->Top();
  if (!xMoves && !yMoves) return;
  marker->SetBounds(xMoves ? left : marker->Left(), yMoves ? top : marker->Top(), marker->Width(),
                    marker->Height());
  dragMoves_ = std::pair{xMoves, yMoves};
  Changed(point);
  dragMoves_.reset();
  if (!(marker = Marker(point))) return;
  marker->SetBounds(XTravelOf(point).Clamp(marker->Left()), YTravelOf(point).Clamp(marker->Top()),
                    marker->Width(), marker->Height());
  if (xMoves && point < nbp_) RefreshFromSound(marker, -2);
  KeepMarkersInTravel();
  UpdateHints();
  Repaint();
}

// Hints and painting.

void TMYENV::UpdateHints() {
  EditionParams* params = Params();
  bool sound = params && params->HasSound();
  // Only a bound coordinate shows its value; without a sound it reads 0.
  auto shown = [sound](bool bound, std::int32_t value) -> std::optional<std::int32_t> {
    if (!bound) return std::nullopt;
    return sound ? value : 0;
  };
  for (int i = 1; i <= static_cast<int>(markers_.size()); ++i) {
    TPT* marker = Marker(i);
    // The markers are within their travels here: reading their values moves nothing.
    std::string hint =
        PointHint(shown(XPointType(i) == ptBound, XValue(marker->Left(), XRange(i), XTravelOf(i))),
                  shown(YPointType(i) == ptBound, YValue(marker->Top(), YRange(i), YTravelOf(i))));
    marker->SetHint(hint);
    marker->SetShowHint(WithHint && !hint.empty());
  }
}

void TMYENV::Paint() {
  TPanel::Paint();
  if (markers_.empty()) return;
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(myPen_.Color());
  canvas.Pen().SetStyle(myPen_.Style());
  canvas.Pen().SetWidth(1);
  GuideLines guides = GuideLinesFor(ClientWidth(), ClientHeight(), markers_.front()->Width());
  for (const GuideLine& line : guides.Lines) {
    canvas.MoveTo(line.FromX, line.FromY);
    canvas.LineTo(line.ToX, line.ToY);
  }
  TPoint start = markers_.front()->Center();
  canvas.MoveTo(start.X, start.Y);
  for (size_t i = 1; i < markers_.size(); ++i) {
    TPoint next = markers_[i]->Center();
    canvas.LineTo(next.X, next.Y);
  }
}
