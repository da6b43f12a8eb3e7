// The envelope of an edition window: a line through up to six points whose coordinates are each
// bound to a sound parameter or fixed at the start, middle or end of their travel. The user drags
// the point markers; each point travels from the right edge of the previous one, so the points
// stay in order. Markers are made, moved and kept within their travels here; painting only draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "edition/envelope/TPT.h"
#include "edition/envelope/envelope_geometry.h"
#include "edition/mixer/notify_index.h"
#include "edition/params/edition_params.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/graphics/TPen.h"

class TMYENV : public TPanel {
 public:
  // Owner is the edition window, which becomes its parent and answers for the sound.
  explicit TMYENV(TComponent* owner);
  std::string ClassName() const override { return "TMYENV"; }

  // Published, in stored order: xLsb1, yLsb1 .. xLsb6, yLsb6, PntType, PntColor, WithHint,
  // OnOneChange, OnChange, ReadOnly, Nbp, ScaleX, ScaleY, MyPen, xPointType1, yPointType1 ..
  // xPointType6, yPointType6. Points are numbered 1..6; other numbers read -1 or 0 and store nothing.
  std::int32_t XLsb(int point) const;
  std::int32_t YLsb(int point) const;
  void SetXLsb(int point, std::int32_t value);
  void SetYLsb(int point, std::int32_t value);
  TShapeType PntType = stCircle;
  TColor PntColor = clGreen;
  bool WithHint = true;
  TNOTIFYINDEX OnOneChange;
  TNotifyEvent OnChange;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  std::uint8_t Nbp() const { return nbp_; }
  // Makes the markers anew; a count outside 1..6 takes the nearer limit.
  void SetNbp(int value);
  std::uint16_t ScaleX = 0;  // stored with a layout; no effect
  std::uint16_t ScaleY = 0;
  const TPen& GetMyPen() const { return myPen_; }
  void SetMyPen(const TPen& pen) { myPen_.Assign(pen); }
  TPen& MyPen() { return myPen_; }
  // A type above 3 counts as 1 (fixed at the start).
  std::uint8_t XPointType(int point) const;
  std::uint8_t YPointType(int point) const;
  void SetXPointType(int point, int value);
  void SetYPointType(int point, int value);

  TComponent* OwnerWindow() const { return Owner(); }

  // Play mode (false) attaches the write-back and makes the points draggable; layout mode detaches it.
  void SetEditMode(bool Design);
  // Places the points from the sound: all for Index -1 or -2, otherwise those showing the changed
  // parameter; never the point whose marker is Sender.
  void RefreshFromSound(TObject* Sender, std::int32_t Index);
  // The play-mode OnOneChange: writes the point's bound values.
  void PointChanged(TObject* Sender, std::uint8_t Index);
  void Changed(int point);
  // OnResize: every marker takes the colour, shape and size it should have.
  void SizePoints(TObject* Sender);
  using TPanel::Resize;

  void SetPointX(int point, std::int32_t value);
  void SetPointY(int point, std::int32_t value);
  // The value a marker shows; it is brought within its travel first. 0 without a sound.
  std::int32_t PointXValue(int point);
  std::int32_t PointYValue(int point);
  int XMinPos(int point) const;
  int XMaxPos(int point) const;
  int YMinPos(int point) const;
  int YMaxPos(int point) const;
  std::int32_t XMinValue(int point) const { return XRange(point).Min; }
  std::int32_t XMaxValue(int point) const { return XRange(point).Max; }
  std::int32_t YMinValue(int point) const { return YRange(point).Min; }
  std::int32_t YMaxValue(int point) const { return YRange(point).Max; }
  // The point's parameter: its Lsb while its type is bound, -1 otherwise.
  std::int32_t GetXParam(int point) const;
  std::int32_t GetYParam(int point) const;

  // Marker of point 1..Nbp, or nullptr. Only these markers count as points.
  TPT* Marker(int point) const;
  const std::vector<TPT*>& Markers() const { return markers_; }
  // A drag step of a marker to Left, Top (envelope coordinates), for the coordinates it may move.
  void DragPoint(int point, int left, int top);

  void Paint() override;
  void Loaded() override;

 private:
  struct Coordinates {
    std::int32_t lsb = -1;
    std::uint8_t type = ptBound;
  };
  static bool IsPoint(int point) { return point >= 1 && point <= kMaxEnvelopePoints; }
  EditionParams* Params() const;
  ParamRange RangeOf(std::int32_t param) const;
  ParamRange XRange(int point) const { return RangeOf(GetXParam(point)); }
  ParamRange YRange(int point) const { return RangeOf(GetYParam(point)); }
  MarkerTravel XTravelOf(int point) const;
  MarkerTravel YTravelOf(int point) const;
  int PointOf(const TObject* marker) const;
  void MakeMarkers();
  void DestroyMarkers();
  // Every marker within its travel, in point order (each travel starts at the marker before).
  void KeepMarkersInTravel();
  void UpdateHints();
  void WriteBack(int point, bool x, bool y);

  std::array<Coordinates, kMaxEnvelopePoints> x_{};
  std::array<Coordinates, kMaxEnvelopePoints> y_{};
  std::vector<TPT*> markers_;
  std::uint8_t nbp_ = 0;
  bool readOnly_ = false;
  TPen myPen_;
  int refreshDepth_ = 0;
  // During a drag step, the coordinates that moved: only they are written back.
  std::optional<std::pair<bool, bool>> dragMoves_;
};
