#include "edition/tools/TFQuad.h"

#include <algorithm>

#include "app/controls/TCombobox2.h"
#include "core/banktype/edition_window.h"
#include "core/sounds/SoundNode.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TPaintBox.h"
#include "platform/classlib/controls/guarded.h"
#include "platform/classlib/controls/make_control.h"

TFQuad* FQuad = nullptr;

namespace {

enum { kLeft, kTop, kRight, kBottom };
constexpr int kEvenWeight = 2500;

// Clears the flag when the scope ends, however it ends.
class BusyScope {
 public:
  explicit BusyScope(std::uint8_t& busy) : busy_(busy) { busy_ = 1; }
  ~BusyScope() { busy_ = 0; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  std::uint8_t& busy_;
};

void ShowWeight(TLabel& label, std::int32_t weight) {
  label.Tag = weight;
  label.SetCaption(FormatPercent(weight));
}

}  // namespace

EditionWindowRef& EditionWindowRef::operator=(EditionWindow* window) {
  window_ = window;
  const auto* token = dynamic_cast<const TLifeToken*>(window);
  guarded_ = token != nullptr;
  life_ = token ? token->LifeToken() : std::weak_ptr<const int>();
  return *this;
}

EditionWindow* EditionWindowRef::Get() const {
  return guarded_ && life_.expired() ? nullptr : window_;
}

TFQuad::TFQuad(TComponent* owner) : TForm(owner) {
  SetName("FQuad");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(344);
  SetClientHeight(351);
  SetCaption("Quadratic mixture");
  BuildControls();
  OnCreate = TNotifyEvent(this, &TFQuad::FormCreate, "FormCreate");
  OnActivate = TNotifyEvent(this, &TFQuad::FormActivate, "FormActivate");
  FQuad = this;
}

TFQuad::~TFQuad() {
  if (FQuad == this) FQuad = nullptr;
}

TCombobox2* TFQuad::MakeList(const char* name, int left, int top, TNotifyEvent onChange) {
  auto* list = MakeControl<TCombobox2>(*this, *this, name, {left, top, 105, 21});
  list->SetStyle(csDropDownList);
  list->OnChange = std::move(onChange);
  return list;
}

TLabel* TFQuad::MakeWeight(const char* name, int left, int top) {
  auto* label = MakeControl<TLabel>(*this, *this, name, {left, top, 40, 13});
  ShowWeight(*label, kEvenWeight);
  return label;
}

void TFQuad::BuildControls() {
  nLeft = MakeList("nLeft", 8, 8, TNotifyEvent(this, &TFQuad::nLeftChange, "nLeftChange"));
  nTop = MakeList("nTop", 232, 8, TNotifyEvent(this, &TFQuad::nTopChange, "nTopChange"));
  nRight = MakeList("nRight", 232, 288, TNotifyEvent(this, &TFQuad::nRightChange, "nRightChange"));
  nBottom = MakeList("nBottom", 8, 288, TNotifyEvent(this, &TFQuad::nBottomChange, "nBottomChange"));
  pLeft = MakeWeight("pLeft", 8, 32);
  pTop = MakeWeight("pTop", 304, 32);
  pRight = MakeWeight("pRight", 304, 272);
  pBottom = MakeWeight("pBottom", 8, 272);

  Circle = MakeControl<TPaintBox>(*this, *this, "Circle", {48, 32, 249, 249});
  Circle->OnPaint = TNotifyEvent(this, &TFQuad::CirclePaint, "CirclePaint");
  Circle->OnMouseDown = TMouseEvent(this, &TFQuad::CircleMouseDown, "CircleMouseDown");
  Pointeur = MakeControl<TPaintBox>(*this, *this, "Pointeur", {168, 152, 9, 9});
  Pointeur->OnPaint = TNotifyEvent(this, &TFQuad::PointeurPaint, "PointeurPaint");
  // Behind every other control, so the pointer stays visible on it. Done once here rather than
  // at each paint: restacking from a paint handler would paint again.
  Circle->SendToBack();

  Update = MakeControl<TButton>(*this, *this, "Update", {8, 320, 265, 25});
  Update->SetCaption("Update");
  Update->SetDefault(true);
  Update->OnClick = TNotifyEvent(this, &TFQuad::UpdateClick, "UpdateClick");
  BitBtn1 = MakeControl<TBitBtn>(*this, *this, "BitBtn1", {280, 320, 57, 25});
  BitBtn1->SetCaption("&Hide");
  BitBtn1->SetCancel(true);
  BitBtn1->OnClick = TNotifyEvent(this, &TFQuad::ExitClick, "ExitClick");

  lists_ = {
      {{nLeft, &LeftData, {}}, {nTop, &TopData, {}}, {nRight, &RightData, {}}, {nBottom, &BottomData, {}}}};
}

MixWeights TFQuad::Weights() const {
  return {pLeft->Tag, pTop->Tag, pRight->Tag, pBottom->Tag};
}

void TFQuad::FormCreate(TObject*) {
  Busy = 0;
}

std::optional<MixtureTarget> TFQuad::Target() const {
  EditionWindow* editor = Editor.Get();
  if (!editor) return std::nullopt;
  return LiveMixtureTarget(editor->OwnerBank(), editor->BoundSound());
}

void TFQuad::EmptyLists() {
  for (SourceList& list : lists_) {
    list.Combo->Clear();
    list.Choices.clear();
    *list.Data = nullptr;
  }
  Update->SetVisible(false);
}

void TFQuad::FormActivate(TObject*) {
  std::array<int, 4> remembered{};
  for (std::size_t i = 0; i < lists_.size(); ++i) remembered[i] = std::max(lists_[i].Combo->ItemIndex(), 0);
  const std::optional<MixtureTarget> target = Target();
  if (!target) return EmptyLists();
  const std::vector<SoundChoice> sources = MixtureSources(*target);
  for (SourceList& list : lists_) {
    list.Combo->Clear();
    list.Choices = sources;
    for (const SoundChoice& choice : sources) list.Combo->Items().Add(choice.Name);
  }
  Update->SetVisible(nTop->Items().Count() > 0);
  if (!Update->Visible()) return EmptyLists();
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    const int count = lists_[i].Combo->Items().Count();
    lists_[i].Combo->SetItemIndex(remembered[i] < count ? remembered[i] : 0);
  }
  nLeftChange(this);
  nRightChange(this);
  nTopChange(this);
  nBottomChange(this);
  Update->SetCaption("Update " + GetSoundName(*target->Sound));
}

void TFQuad::SourceChange(SourceList& list) {
  const int index = list.Combo->ItemIndex();
  const bool chosen = index >= 0 && index < static_cast<int>(list.Choices.size());
  *list.Data = chosen ? list.Choices[static_cast<std::size_t>(index)].Node : nullptr;
}

void TFQuad::nTopChange(TObject*) {
  SourceChange(lists_[kTop]);
}
void TFQuad::nBottomChange(TObject*) {
  SourceChange(lists_[kBottom]);
}
void TFQuad::nLeftChange(TObject*) {
  SourceChange(lists_[kLeft]);
}
void TFQuad::nRightChange(TObject*) {
  SourceChange(lists_[kRight]);
}

void TFQuad::CircleMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
  const MixWeights weights = WeightsAt(x, y, Circle->Width());
  Pointeur->SetBounds(Circle->Left() + x - Pointeur->Width() / 2, Circle->Top() + y - Pointeur->Height() / 2,
                      Pointeur->Width(), Pointeur->Height());
  ShowWeight(*pRight, weights.Right);
  ShowWeight(*pTop, weights.Top);
  ShowWeight(*pLeft, weights.Left);
  ShowWeight(*pBottom, weights.Bottom);
}

void TFQuad::UpdateClick(TObject*) {
  if (Busy) return;
  BusyScope busy(Busy);
  // The lists were filled at activation; the bank, the sound and the sources may have gone since.
  const std::optional<MixtureTarget> target = Target();
  if (!target || !MixIntoTarget(*target, {RightData, LeftData, TopData, BottomData}, Weights()))
    return EmptyLists();
  if (EditionWindow* editor = Editor.Get()) editor->RefreshControls();
}

void TFQuad::CirclePaint(TObject*) {
  TCanvas& canvas = Circle->Canvas();
  canvas.Brush().SetColor(clAqua);
  canvas.Pen().SetColor(clBlue);
  canvas.Pen().SetWidth(1);
  const int w = Circle->ClientWidth();
  const int h = Circle->ClientHeight();
  canvas.Ellipse(0, 0, w - 1, h - 1);
  canvas.FrameRect({0, 0, w - 1, h - 1});
  canvas.MoveTo(0, 0);
  canvas.LineTo(w - 1, h - 1);
  canvas.MoveTo(w - 1, 0);
  canvas.LineTo(0, h - 1);
  const int cx = w / 2;
  const int cy = h / 2;
  canvas.MoveTo(cx - 3, cy);
  canvas.LineTo(cx + 4, cy);
  canvas.MoveTo(cx, cy - 3);
  canvas.LineTo(cx, cy + 4);
}

void TFQuad::PointeurPaint(TObject*) {
  TCanvas& canvas = Pointeur->Canvas();
  canvas.Brush().SetColor(clRed);
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetWidth(1);
  canvas.Ellipse(0, 0, 8, 8);
  canvas.MoveTo(4, 0);
  canvas.LineTo(4, 8);
  canvas.MoveTo(0, 4);
  canvas.LineTo(8, 4);
}

void TFQuad::ExitClick(TObject*) {
  Close();
}
