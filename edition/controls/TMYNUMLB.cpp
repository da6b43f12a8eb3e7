#include "edition/controls/TMYNUMLB.h"

TMYNUMLB::TMYNUMLB(TComponent* owner) : TLabel(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "NumLabel");
  SetCaption("000");
}

void TMYNUMLB::Refresh(TObject*, std::int32_t index) {
  if (!OwnerWindow || !ChangeConcerns(*OwnerWindow, *this, index, Lsb)) return;
  const std::int32_t saved = OwnerWindow->GetSavedParam(Parent(), Lsb);
  const std::int32_t current = OwnerWindow->GetParam(Parent(), Lsb);
  SetCaption(std::to_string(current));
  TFontStyles style = Font().Style();
  if (saved != current)
    style.Include(fsUnderline);
  else
    style.Exclude(fsUnderline);
  Font().SetStyle(style);
}

TMYLABEL2::TMYLABEL2(TComponent* owner) : TLabel(owner) {
  InitEditionControl(*this, owner, "Label");
}
