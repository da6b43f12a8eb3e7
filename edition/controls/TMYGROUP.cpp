#include "edition/controls/TMYGROUP.h"

#include "edition/controls/window_actions.h"

TMYGROUP::TMYGROUP(TComponent* owner) : TGroupBox(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "Container");
}

void TMYGROUP::RefreshChildren(TObject* sender, std::int32_t index) {
  if (!OwnerWindow) return;
  for (int i = 0; i < ControlCount(); ++i)
    CurrentEditionWindowActions().RefreshControl(*OwnerWindow, *Controls(i), sender, index);
}
