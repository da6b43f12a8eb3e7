#include "edition/controls/TMYBUTTON.h"

#include "app/menu/TFMenu.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/edition_window.h"
#include "core/sounds/SoundNode.h"
#include "edition/controls/go_to_edition.h"
#include "edition/controls/window_actions.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/graphics/resources.h"

namespace {

// The main window's hidden picture Image_Sample<n>; its resource when there is no main window.
void CopySamplePicture(int n, TBitmap& glyph) {
  if (FMenu && FMenu->Image_Sample[n]) {
    glyph.Assign(FMenu->Image_Sample[n]->Picture().Bitmap());
    return;
  }
  glyph.Assign(*LoadBitmapResource("Image_Sample" + std::to_string(n)));
}

}  // namespace

TMYBUTTON::TMYBUTTON(TComponent* owner) : TSpeedButton(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "Button");
  SetNumGlyphs(1);
  SetSpacing(-1);
  SetMargin(-1);
  SetAllowAllUp(true);
  SetDown(false);
  SetWithBitmap(false);
  SetWidth(3 * Height());
  SetKind(0);
  OnClick = TNotifyEvent(this, &TMYBUTTON::DoAction, "DoAction");
  SetParentFont(true);
  Font().SetColor(clBlack);
}

void TMYBUTTON::SetKind(std::uint8_t value) {
  kind_ = value;
  SetWithBitmap(withBitmap_);
}

void TMYBUTTON::SetWithBitmap(bool value) {
  withBitmap_ = value;
  if (!value) {
    Glyph().Clear();
    return;
  }
  // A kind without a picture keeps the glyph it has.
  if (const std::optional<int> sample = GlyphSampleOfKind(kind_)) CopySamplePicture(*sample, Glyph());
}

void TMYBUTTON::DoAction(TObject*) {
  ReleaseOnExit release(*this);
  if (!OwnerWindow) return;
  if (const std::optional<EditionAction> action = ActionOfKind(kind_))
    CurrentEditionWindowActions().RunAction(*OwnerWindow, *action);
  else if (kind_ == kGoToLinkKind)
    GoToLinkedEdition();
}

void TMYBUTTON::GoToLinkedEdition() {
  EditionWindow* target = FindLinkedEdition();
  if (!target) return;
  // Both offsets are known before anything moves: a group offset beyond 16 bits leaves the
  // current window as it is.
  const LinkOffsets offsets = LinkOffsetsOf(ParseLink(LinkText).Number);
  GoToEdition(OwnerWindow->Window(), *target, offsets.Part, offsets.Group);
}

void TMYBUTTON::CompleteLink() {
  if (kind_ != kGoToLinkKind || linkCompleted_) return;
  linkCompleted_ = true;
  LinkText = CompleteLinkText(Caption());
  SetCaption(LinkCaption());
}

std::string TMYBUTTON::LinkCaption() const {
  return kind_ == kGoToLinkKind ? ParseLink(LinkText).Caption : Caption();
}

EditionWindow* TMYBUTTON::FindLinkedEdition() const {
  const SoundNode* sound = OwnerWindow ? OwnerWindow->BoundSound() : nullptr;
  return FindLinkedWindow(ParseLink(LinkText), sound ? sound->BankType : nullptr, BankTypes.get());
}

std::int16_t TMYBUTTON::LinkPartOffset() const {
  const std::int32_t number = ParseLink(LinkText).Number;
  return static_cast<std::int16_t>(number % 32768);
}

std::int16_t TMYBUTTON::LinkGroupOffset() const {
  return LinkOffsetsOf(ParseLink(LinkText).Number).Group;
}

void TMYBUTTON::CopyFrom(const TMYBUTTON& other) {
  SetCaption(other.Caption());
  SetKind(other.Kind());
  SetWithBitmap(other.WithBitmap());
}

bool TMYBUTTON::PlacedOnWindowOrInItsContainer() const {
  const TWinControl* parent = Parent();
  if (!parent || !Owner()) return false;
  if (parent == Owner()) return true;
  return dynamic_cast<const EditionGroup*>(parent) && parent->Parent() == Owner();
}

void TMYBUTTON::Loaded() {
  TSpeedButton::Loaded();
  // The layout is read: the stored caption holds the whole link.
  if (PlacedOnWindowOrInItsContainer()) CompleteLink();
}
