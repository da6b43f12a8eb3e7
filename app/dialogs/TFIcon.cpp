#include "app/dialogs/TFIcon.h"

#include <memory>

#include "app/menu/TFMenu.h"
#include "core/banktype/TSET.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/graphics/resources.h"

std::string BuiltInIconText(const std::string& imageName) {
  return "*** " + imageName;
}

TFIcon::TFIcon(TComponent* owner) : TForm(owner) {
  SetName("FIcon");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(248);
  SetClientHeight(85);
  SetCaption("Choose built-in icon");
  BuildControls();
}

void TFIcon::BuildControls() {
  for (int i = 0; i < kBuiltInIcons; ++i) {
    // Icon00 to Icon04 and Icon11 above, Icon05 to Icon10 below.
    const bool below = i >= 5 && i <= 10;
    const int column = i == 11 ? 5 : below ? i - 5 : i;
    const std::string name = (i < 10 ? "Icon0" : "Icon") + std::to_string(i);
    TImage* image = MakeControl<TImage>(*this, *this, name, {8 + 40 * column, below ? 48 : 8, 32, 32});
    image->Picture().Icon().Assign(*LoadIconResource(name));
    image->OnClick = TNotifyEvent(this, &TFIcon::Icon00Click, "Icon00Click");
    Icon[static_cast<std::size_t>(i)] = image;
  }
}

void TFIcon::Icon00Click(TObject* sender) {
  auto* image = dynamic_cast<TImage*>(sender);
  TSET* bankType = FMenu ? FMenu->LastBankType() : nullptr;
  if (image && bankType) {
    bankType->IconText = BuiltInIconText(image->Name());
    auto icon = std::make_shared<TIcon>();
    icon->Assign(image->Picture().Icon());
    bankType->IconImage = std::move(icon);
  }
  Close();
}
