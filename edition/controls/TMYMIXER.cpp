#include "edition/controls/TMYMIXER.h"

#include <algorithm>
#include <limits>

#include "core/banks/delayed_send.h"

namespace {

std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TMYMIXER::TMYMIXER(TComponent* owner) : TMIXER(owner) {
  Lsb.fill(-1);
  OwnerWindow = InitEditionControl(*this, owner, "Mixer");
  SetCaption("");
  SetTabStop(false);
  SetTabOrder(0);
  SetWithMaster(false);
  SetNumOfScroll(3);
  SetDesignMode(true);
}

std::int32_t TMYMIXER::GetLsb(int i) const {
  return i >= 0 && i < kFaders ? Lsb[static_cast<std::size_t>(i)] : 0;
}

std::int32_t TMYMIXER::GetMin(int i) const {
  return i >= 0 && i < kFaders ? Min[static_cast<std::size_t>(i)] : 0;
}

std::int32_t TMYMIXER::GetMax(int i) const {
  return i >= 0 && i < kFaders ? Max[static_cast<std::size_t>(i)] : 0;
}

void TMYMIXER::PutCursorValue(int i, std::int32_t value) {
  TCUR* fader = Fader(i);
  if (!fader || !Bound(i)) return;
  const std::int64_t min = GetMin(i);
  fader->ValueToPosition(Clamp32(value - min), Clamp32(GetMax(i) - min + 1));
}

std::int32_t TMYMIXER::GetCursorValue(int i) const {
  TCUR* fader = Fader(i);
  return fader && Bound(i) ? fader->PositionToValue(GetMin(i), GetMax(i)) : GetMin(i);
}

void TMYMIXER::SetDesignMode(bool design) {
  for (TCUR* fader : Faders()) fader->SetEnabled(!design);
  OnOneChange = design ? TNOTIFYINDEX() : TNOTIFYINDEX(this, &TMYMIXER::CursorChange, "CursorChange");
}

void TMYMIXER::Refresh(TObject* sender, std::int32_t index) {
  OnOneChange = nullptr;
  for (int i = 0; i < FaderCount() && i < kFaders; ++i) {
    if (Fader(i) == sender || !OwnerWindow) continue;
    if (!ChangeConcerns(*OwnerWindow, *this, index, GetLsb(i))) continue;
    const std::int32_t value = OwnerWindow->GetParam(Parent(), GetLsb(i));
    if (GetCursorValue(i) != value) PutCursorValue(i, value);
  }
  RestartDelayedSend();
  OnOneChange = TNOTIFYINDEX(this, &TMYMIXER::CursorChange, "CursorChange");
}

void TMYMIXER::CursorChange(TObject*, std::uint8_t index) {
  // A layout pass puts the knobs at their minimum: that is no edit.
  if (EditionDesignMode() || !OwnerWindow || LayingOut() || !Bound(index)) return;
  OwnerWindow->SetParam(Fader(index), Parent(), GetLsb(index), GetCursorValue(index));
}

void TMYMIXER::LaidOut() {
  if (!OwnerWindow || !OwnerWindow->HasSound()) return;
  for (int i = 0; i < FaderCount() && i < kFaders; ++i)
    if (GetLsb(i) >= 0) PutCursorValue(i, OwnerWindow->GetParam(Parent(), GetLsb(i)));
}
