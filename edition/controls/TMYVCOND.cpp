#include "edition/controls/TMYVCOND.h"

#include "edition/controls/condition_rules.h"
#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/graphics/text_layout.h"

namespace {

// The control named Name on Window or, one level down, in one of its containers.
TControl* FindControlNamed(const TWinControl& window, const std::string& name) {
  for (int i = 0; i < window.ControlCount(); ++i) {
    TControl* control = window.Controls(i);
    if (control->Name() == name) return control;
    const auto* group = dynamic_cast<const TWinControl*>(control);
    if (!group || !dynamic_cast<const EditionGroup*>(control)) continue;
    for (int j = 0; j < group->ControlCount(); ++j)
      if (group->Controls(j)->Name() == name) return group->Controls(j);
  }
  return nullptr;
}

}  // namespace

TMYVCOND::TMYVCOND(TComponent* owner) : TPaintBox(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "Condition");
  SetBounds(Left(), Top(), 80, 16);
  if (const auto* window = dynamic_cast<const TControl*>(owner)) Font().Assign(window->Font());
  Font().SetColor(clWhite);
}

void TMYVCOND::SetTarget(TControl* control) {
  target_ = control;
  if (control) ctlName_ = control->Name();
}

TControl* TMYVCOND::FindTarget() {
  if (!target_ && !ctlName_.empty())
    if (const auto* window = dynamic_cast<const TWinControl*>(Owner()))
      if (TControl* found = FindControlNamed(*window, ctlName_)) SetTarget(found);
  return target_.Get();
}

void TMYVCOND::Refresh(TObject* sender, std::int32_t index) {
  TControl* target = FindTarget();
  if (!target || lsb_ < 0 || !OwnerWindow) return;
  if (ChangeConcerns(*OwnerWindow, *this, index, lsb_)) target->Hide();
  if (sender != this) Evaluate(index);
}

void TMYVCOND::Evaluate(std::int32_t index) {
  TControl* target = FindTarget();
  if (!target || lsb_ < 0 || !OwnerWindow || !ChangeConcerns(*OwnerWindow, *this, index, lsb_)) return;
  if (ConditionHolds(OwnerWindow->GetParam(Parent(), lsb_), Val1, Val2)) target->Show();
}

void TMYVCOND::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(clWhite);
  canvas.Brush().SetColor(clBlack);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Rectangle(0, 0, Width(), Height());
  canvas.Brush().SetStyle(bsClear);
  TRect box = ClientRect();
  canvas.DrawText(Legend(), box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

std::string TMYVCOND::Legend() {
  const TControl* target = FindTarget();
  return ConditionLegend(lsb_, Val1, Val2, target ? std::optional(target->Name()) : std::nullopt);
}
