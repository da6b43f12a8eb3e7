#include "edition/controls/button_rules.h"

#include <array>

#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/edition_window.h"

std::optional<EditionAction> ActionOfKind(std::uint8_t kind) {
  constexpr std::array kActions{EditionAction::SaveSound,         EditionAction::RestoreSound,
                                EditionAction::StartStopAudition, EditionAction::SendWholeBank,
                                EditionAction::RandomizeSound,    EditionAction::QuadraticMixture,
                                EditionAction::CloseWindow,       EditionAction::ShowVirtualKeyboard};
  if (kind >= kActions.size()) return std::nullopt;
  return kActions[kind];
}

std::optional<int> GlyphSampleOfKind(std::uint8_t kind) {
  // Randomize and Exit show pictures out of their kinds' order.
  constexpr std::array kSamples{0, 1, 2, 3, 7, 5, 4, 6, 8};
  if (kind >= kSamples.size()) return std::nullopt;
  return kSamples[kind];
}

EditionWindow* FindLinkedWindow(const LinkParts& link, const TSET* soundType, const TSLIST* bankTypes) {
  if (!link.Leads) return nullptr;
  const TSET* type = nullptr;
  if (link.BankTypeName && !link.BankTypeName->empty() && bankTypes)
    type = FindBankType(*link.BankTypeName, *bankTypes);
  if (!type) type = soundType;
  if (!type) return nullptr;
  for (const EditionLayout& layout : type->EditionWindows.Items)
    if (layout.Window && layout.Window->EditorCaption() == link.EditionCaption) return layout.Window;
  return nullptr;
}
