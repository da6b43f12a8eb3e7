#include "app/dialogs/TFHint.h"

#include "app/dialogs/usage_hint.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/make_control.h"

TFHint* FHint = nullptr;

TFHint::TFHint(TComponent* owner) : TForm(owner) {
  SetName("FHint");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetClientWidth(265);
  SetClientHeight(77);
  SetLeft(29);
  SetTop(355);
  SetCaption("Edit controls");
  Hint = MakeControl<TLabel>(*this, *this, "Hint", {8, 8, 249, 65});
  Hint->SetAutoSize(false);
  OnCreate = TNotifyEvent(this, &TFHint::FormCreate, "FormCreate");
  FHint = this;
}

TFHint::~TFHint() {
  if (FHint == this) FHint = nullptr;
}

void TFHint::FormCreate(TObject*) {
  HideBankHelp = 0;
  HideEditionHelp = 0;
}

void TFHint::ShowUsageHint(std::uint8_t kind) {
  const std::optional<UsageHint> hint = UsageHintFor(kind, HideBankHelp != 0);
  if (!hint) return;
  SetCaption(hint->Caption);
  Hint->SetCaption(hint->Text);
  Show();
}
