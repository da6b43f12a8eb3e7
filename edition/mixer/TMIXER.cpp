#include "edition/mixer/TMIXER.h"

#include "edition/mixer/TCURSEUR.h"

// Marks the mixer as laying out for as long as it lives; passes nest.
class TMIXER::LayoutPass {
 public:
  explicit LayoutPass(TMIXER& mixer) : mixer_(mixer) { ++mixer_.layoutDepth_; }
  ~LayoutPass() {
    if (--mixer_.layoutDepth_ == 0) mixer_.LaidOut();
  }
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;

 private:
  TMIXER& mixer_;
};

TMIXER::TMIXER(TComponent* owner) : TPanel(owner) {
  SetVisible(false);
  SetParent(dynamic_cast<TWinControl*>(owner));
  OnResize = TNotifyEvent([this](TObject*) { ArrangeFaders(); }, "ArrangeFaders");
  SetBounds(Left(), Top(), 100, 60);
  SetNumOfScroll(4);
  SetWithMaster(true);
  SetKind(ckVertical);
  SetVisible(true);
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBorderStyle(bsNone);
}

int TMIXER::FaderCount() const {
  return withMaster_ ? numOfScroll_ - 1 : numOfScroll_;
}

TCUR* TMIXER::Fader(int index) const {
  return index >= 0 && index < static_cast<int>(faders_.size()) ? faders_[static_cast<size_t>(index)]
                                                                : nullptr;
}

void TMIXER::DestroyFaders() {
  ++generation_;
  std::vector<TCUR*> faders;
  faders.swap(faders_);
  for (TCUR* fader : faders) RemoveComponent(fader).reset();
}

void TMIXER::SetNumOfScroll(std::uint8_t value) {
  if (value < 1 || value > 10) value = numOfScroll_;
  if (value == numOfScroll_) return;
  LayoutPass pass(*this);
  numOfScroll_ = value;
  SetVisible(false);
  DestroyFaders();
  unsigned generation = generation_;
  for (int i = 0; i < value && generation == generation_; ++i) {
    TCUR* fader = CreateComponent<TCUR>(*this);
    fader->Index = static_cast<std::uint8_t>(i);
    faders_.push_back(fader);
    if (withMaster_ && i == value - 1) {
      fader->IsMaster = true;
      fader->Knob()->OnDblClick = TNotifyEvent(fader->Knob(), &TCURSEUR::MasterDblClick, "MasterDblClick");
    } else {
      fader->PlaceKnob();
    }
  }
  ArrangeFaders();
  SetVisible(true);
}

void TMIXER::SetWithMaster(bool value) {
  if (value == withMaster_) return;
  LayoutPass pass(*this);
  withMaster_ = value;
  // A track is added for the master or taken away with it; at 10 and at 1 the count cannot move,
  // so only the flag changes.
  SetNumOfScroll(static_cast<std::uint8_t>(value ? numOfScroll_ + 1 : numOfScroll_ - 1));
  ArrangeFaders();
}

void TMIXER::SetKind(TCURKIND value) {
  if (value == kind_) return;
  LayoutPass pass(*this);
  kind_ = value;
  for (TCUR* fader : faders_) fader->SetKind(value);
  ArrangeFaders();
}

void TMIXER::DoOneChange(std::uint8_t Index) {
  OnOneChange(this, Index);
  OnChange(nullptr);
  Invalidate();
}

void TMIXER::ArrangeFaders() {
  if (faders_.empty()) return;
  LayoutPass pass(*this);
  // A handler that rebuilds the faders while the knobs are placed ends this pass.
  std::vector<TCUR*> faders = faders_;
  unsigned generation = generation_;
  for (size_t i = 0; i < faders.size() && generation == generation_; ++i) {
    TRect r = FaderBounds(kind_, static_cast<int>(i), numOfScroll_, ClientWidth(), ClientHeight());
    faders[i]->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // A hidden fader hears of its new size only when shown: its knob is sized now.
    faders[i]->Resize(faders[i]);
    faders[i]->PlaceKnob();
  }
}

void TMIXER::MoveAllFaders(std::int32_t Position, std::int16_t Delta, std::uint8_t Mode) {
  std::vector<TCUR*> faders = faders_;
  unsigned generation = generation_;
  for (size_t i = 0; i < faders.size() && generation == generation_; ++i) {
    TCUR* fader = faders[i];
    if (fader->IsMaster) continue;
    int target = MoveAllTarget(kind_, fader->KnobPosition(), Position, Delta, Mode);
    if (!fader->Travel().Contains(target)) continue;
    fader->MoveKnobTo(target);
    DoOneChange(fader->Index);
  }
}
