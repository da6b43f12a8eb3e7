#include "app/controls/select_combo_text.h"

void SelectComboText(const std::string& text, TComboBox& combo) {
  combo.SetItemIndex(combo.Items().IndexOf(text));
  combo.OnChange(&combo);
}
