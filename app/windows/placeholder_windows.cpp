#include "app/windows/placeholder_windows.h"

TFHint::TFHint(TComponent* owner) : PlaceholderForm(owner, kHintLook) {
  SetLeft(29);
  SetTop(355);
}
