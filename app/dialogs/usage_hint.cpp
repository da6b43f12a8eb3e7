#include "app/dialogs/usage_hint.h"

std::optional<UsageHint> UsageHintFor(std::uint8_t kind, bool hideBankHelp) {
  if (kind != kSoundGridHint || hideBankHelp) return std::nullopt;
  return UsageHint{"Sounds window controls",
                   "- Right-Click for menu\r"
                   "- Shift-Click on sound to edit\r"
                   "- Drag-Drop Source to target for copy\r"
                   "- Control-Drag-Drop source to target for sound swap\r"
                   "- Alt-Click to open sounds copy window"};
}
