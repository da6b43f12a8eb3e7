#include "app/windows/placeholder_form.h"

PlaceholderForm::PlaceholderForm(TComponent* owner, const PlaceholderLook& look)
    : TForm(owner), className_(look.ClassName) {
  SetName(look.FormName);
  SetCaption(look.Caption);
  SetClientWidth(look.ClientWidth);
  SetClientHeight(look.ClientHeight);
}
