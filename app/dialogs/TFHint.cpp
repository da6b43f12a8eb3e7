#include "app/dialogs/TFHint.h"

#include <algorithm>

#include "app/dialogs/usage_hint.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/make_control.h"

TFHint* FHint = nullptr;

namespace {
constexpr int kDesignedWidth = 265;
constexpr int kDesignedHeight = 77;
}  // namespace

TFHint::TFHint(TComponent* owner) : TForm(owner) {
  SetName("FHint");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetClientWidth(kDesignedWidth);
  SetClientHeight(kDesignedHeight);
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
  FitToHint();
  Show();
}

// The designed size holds the hint in the original font; a wider font would cut its lines, so
// the window grows until the whole text shows, and never shrinks below its design.
void TFHint::FitToHint() {
  Hint->SetAutoSize(true);
  SetClientWidth(std::max(kDesignedWidth, Hint->Left() + Hint->Width() + 8));
  SetClientHeight(std::max(kDesignedHeight, Hint->Top() + Hint->Height() + 4));
  Hint->SetAutoSize(false);
}
