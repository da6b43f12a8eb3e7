#include "edition/controls/TMYEDIT.h"

#include <algorithm>

#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/params/name_chars.h"
#include "core/sounds/SoundNode.h"
#include "edition/controls/text_field_rules.h"
#include "platform/classlib/graphics/cursors.h"

namespace {

bool KeepsNameOutsideData(const SoundNode& sound) {
  return GetNameLength(*sound.BankType) == 0 && sound.StoredName.has_value();
}

}  // namespace

TMYEDIT::TMYEDIT(TComponent* owner) : TEdit(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "Alpha");
  SetText("");
  SetReadOnly(false);
  SetTabStop(false);
  SetCursor(crArrow);
  OnChange = nullptr;
}

void TMYEDIT::SetDesignMode(bool design) {
  if (design) return;
  SetReadOnly(pReadOnly);
  SetTabStop(true);
  SetCursor(crDefault);
  OnChange = TNotifyEvent(this, &TMYEDIT::TextChange, "TextChange");
}

void TMYEDIT::Refresh(TObject*, std::int32_t index) {
  OnChange = nullptr;
  SoundNode* sound = OwnerWindow ? OwnerWindow->BoundSound() : nullptr;
  if (sound && sound->BankType) {
    const TSET& type = *sound->BankType;
    std::string text;
    bool changed = false;
    if (sound->HasData() && start >= 0 && Length > 0) {
      const std::vector<std::int32_t> params =
          CharacterParams(start, Length, type.NameEncoding, type.SoundSize);
      const bool concerned = std::any_of(params.begin(), params.end(), [&](std::int32_t p) {
        return ChangeConcerns(*OwnerWindow, *this, index, p);
      });
      if (concerned && !params.empty()) {
        std::string codes;
        for (std::int32_t p : params)
          codes.push_back(static_cast<char>(OwnerWindow->GetParam(Parent(), p) & 0xFF));
        text = TextFromCodes(codes, type);
        changed = true;
      }
    }
    if (index == -1 && IsPseudo && KeepsNameOutsideData(*sound)) {
      const std::string& stored = *sound->StoredName;
      text = stored.substr(0, stored.find('\0'));
      changed = true;
    }
    if (changed && text != Text()) SetText(text);
  }
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYEDIT::TextChange, "TextChange");
}

void TMYEDIT::TextChange(TObject*) {
  if (EditionDesignMode() || !OwnerWindow) return;
  SoundNode* sound = OwnerWindow->BoundSound();
  if (!sound || !sound->BankType) return;
  const TSET& type = *sound->BankType;
  const std::string written = CodesToWrite(Text(), type);
  if (sound->HasData() && start >= 0 && Length > 0) {
    const std::vector<std::int32_t> params =
        CharacterParams(start, Length, type.NameEncoding, type.SoundSize);
    for (std::size_t k = 0; k < params.size(); ++k)
      OwnerWindow->SetParam(this, Parent(), params[k], CodeAt(written, static_cast<std::int32_t>(k)));
  }
  if (IsPseudo && KeepsNameOutsideData(*sound)) {
    std::string name = StoredNameFrom(written);
    if (name != *sound->StoredName) {
      sound->StoredName = std::move(name);
      OwnerWindow->SoundChanged();
    }
  }
}
