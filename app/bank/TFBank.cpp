#include "app/bank/TFBank.h"

#include "app/bank/TFCopyTo.h"
#include "app/bank/bank_rules.h"
#include "app/bank/bank_window_services.h"
#include "app/controls/TCombobox2.h"
#include "app/controls/select_combo_text.h"
#include "core/banks/delayed_send.h"
#include "core/banks/sound_moves.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/edition_window.h"
#include "core/params/name_chars.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/bank_cascade.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/controls/keystate.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/menus/TMainMenu.h"

namespace {

constexpr int kHeaderHeight = 132;
constexpr int kBankNameLength = 20;
constexpr int kHelpContext = 2;
constexpr int kSoundsHint = 2;

BankWindowServices& Services() {
  return CurrentBankWindowServices();
}

TSET* FindType(const std::string& name) {
  return BankTypes ? FindBankType(name, *BankTypes) : nullptr;
}

bool CtrlHeld() {
  return GetKeyState(VK_CONTROL) < 0;
}

SoundNode* SoundIndex(const TFBank& bank, int index) {
  return index < 0 ? nullptr : SoundAt(bank.SoundList, index);
}

}  // namespace

TFBank::TFBank(TComponent* owner) : TForm(owner) {
  SetName("Fbank");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetHelpContext(kHelpContext);
  BuildControls();
  OnCreate = TNotifyEvent([this](TObject* sender) { FormCreate(sender); });
  OnActivate = TNotifyEvent([this](TObject* sender) { FormActivate(sender); });
  OnClose = TCloseEvent([this](TObject* sender, TCloseAction& action) { FormClose(sender, action); });
}

TFBank::~TFBank() {
  ClearBankSlots(this);
  CloseEditorsOfBank(*this);
}

void TFBank::BuildControls() {
  Sounds = MakeControl<TPanel>(*this, *this, "Sounds", {0, 0, 297, 89});
  Sounds->SetAlign(alClient);
  Sounds->SetColor(clWhite);
  Sounds->SetVisible(false);
  Sounds->SetCaption("");
  Sounds->OnMouseDown = TMouseEvent(
      [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Panel1MouseDown(s, b, sh, x, y); });
  BuildPanels();
  BuildNames();
  ScrollBar1 = MakeControl<TScrollBar>(*this, *Sounds, "ScrollBar1", {0, 0, 575, 18});
  ScrollBar1->SetVisible(false);
  ScrollBar1->SetSmallChange(15);
  ScrollBar1->SetLargeChange(45);
  ScrollBar1->SetTabStop(false);
  ScrollBar1->OnScroll =
      TScrollEvent([this](TObject* s, TScrollCode c, int& p) { ScrollBar1Scroll(s, c, p); });
  CopySwap = MakeControl<TPanel>(*this, *Sounds, "CopySwap", {0, 0, 38, 17});
  CopySwap->SetColor(clYellow);
  CopySwap->Font().SetName("Small Fonts");
  CopySwap->SetCaption(" Swap");
  CopySwap->SetAlignment(taLeftJustify);
  CopySwap->SetVisible(false);
  Image1 = MakeControl<TImage>(*this, *CopySwap, "Image1", {30, 5, 6, 6});
  BuildMenu();
  BuildDialogs();
}

void TFBank::BuildPanels() {
  for (int k = 0; k < kSoundPanels; ++k) {
    const TRect r = PanelBounds(k + 1);
    TPanel* panel = MakeControl<TPanel>(*this, *Sounds, "Panel" + std::to_string(k + 1),
                                        {r.Left, r.Top, r.Width(), r.Height()});
    panel->SetAlignment(taLeftJustify);
    panel->SetCaption("INIT.DATA");
    panel->SetBevelInner(bvLowered);
    panel->SetBorderStyle(bsSingle);
    panel->SetColor(clTeal);
    panel->SetCtl3D(false);
    panel->SetDragMode(dmAutomatic);
    panel->Tag = -1;
    panel->OnDragDrop =
        TDragDropEvent([this](TObject* s, TObject* src, int x, int y) { Panel1DragDrop(s, src, x, y); });
    panel->OnDragOver = TDragOverEvent([this](TObject* s, TObject* src, int x, int y, TDragState st,
                                              bool& a) { Panel1DragOver(s, src, x, y, st, a); });
    panel->OnEndDrag =
        TEndDragEvent([this](TObject* s, TObject* t, int x, int y) { Panel1EndDrag(s, t, x, y); });
    const TMouseEvent mouse([this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      Panel1MouseDown(s, b, sh, x, y);
    });
    panel->OnMouseDown = mouse;
    panel->OnMouseUp = mouse;
    Panels[static_cast<std::size_t>(k)] = panel;
  }
}

void TFBank::BuildNames() {
  Names = MakeControl<TPanel>(*this, *this, "Names", {0, 0, 297, 89});
  Names->SetBevelOuter(bvNone);
  Names->SetCaption("");
  Label1 = MakeControl<TLabel>(*this, *Names, "Label1", {8, 8, 60, 13});
  Label1->SetCaption("Bank name");
  setname = MakeControl<TEdit>(*this, *Names, "setname", {76, 4, 145, 21});
  setname->SetMaxLength(kBankNameLength);
  setname->OnChange = TNotifyEvent([this](TObject* s) { setnameChange(s); });
  Label2 = MakeControl<TLabel>(*this, *Names, "Label2", {8, 36, 60, 13});
  Label2->SetCaption("Bank type");
  SynthName = MakeControl<TCombobox2>(*this, *Names, "SynthName", {76, 32, 145, 21});
  SynthName->SetStyle(csDropDownList);
  SynthName->OnChange = TNotifyEvent([this](TObject* s) { SynthNameChange(s); });
  SynthName->OnDropDown = TNotifyEvent([this](TObject* s) { SynthNameDropDown(s); });
  Label3 = MakeControl<TLabel>(*this, *Names, "Label3", {8, 64, 60, 13});
  Label3->SetCaption("Go to bank");
  BankList = MakeControl<TCombobox2>(*this, *Names, "BankList", {76, 60, 145, 21});
  BankList->SetStyle(csDropDownList);
  BankList->OnChange = TNotifyEvent([this](TObject* s) { BankListChange(s); });
  BankList->OnDropDown = TNotifyEvent([this](TObject* s) { BankListDropDown(s); });
  Help = MakeControl<TBitBtn>(*this, *Names, "Help", {228, 4, 61, 25});
  Help->SetCaption("Help");
  Help->OnClick = TNotifyEvent([this](TObject* s) { HelpClick(s); });
  ExitButton = MakeControl<TBitBtn>(*this, *Names, "ExitButton", {228, 56, 61, 25});
  ExitButton->SetCaption("&Exit");
  ExitButton->SetCancel(true);
  ExitButton->OnClick = TNotifyEvent([this](TObject* s) { ExitButtonClick(s); });
}

std::string TFBank::BankName() const {
  return setname->Text();
}

void TFBank::SetBankName(const std::string& name) {
  // The edit's change handler renews the caption; an unchanged text raises no change.
  if (setname->Text() == name)
    UpdateCaption();
  else
    setname->SetText(name);
}

bool TFBank::NamesVisible() const {
  return Names->Visible();
}

void TFBank::SetNamesVisible(bool visible) {
  Names->SetVisible(visible);
}

void TFBank::FormCreate(TObject*) {
  BankType = nullptr;
  SoundList.reset();
  Modified = 0;
  Reset();
}

void TFBank::FormActivate(TObject*) {
  if (BankType) {
    ShowIcon();
    return;
  }
  SynthNameDropDown();
  if (!LastBankTypeName.empty()) {
    Services().SetLastBankType(FindType(LastBankTypeName));
    LastBankTypeName.clear();
  }
  std::string name;
  if (const TSET* last = Services().LastBankType(); last && FindType(last->Name))
    name = last->Name;
  else if (BankTypes && BankTypes->Count() > 0)
    name = FirstBankType(*BankTypes)->Name;
  if (!name.empty()) SelectComboText(name, *SynthName);
}

void TFBank::FormClose(TObject*, TCloseAction& action) {
  if (!FormClose()) {
    action = caNone;
    return;
  }
  ClearBankSlots(this);
  action = caFree;
}

void TFBank::setnameChange(TObject*) {
  UpdateCaption();
}

void TFBank::SynthNameChange(TObject*) {
  SetBankType(FindType(SynthName->Text()));
}

void TFBank::SynthNameDropDown() {
  SynthName->Clear();
  if (BankTypes)
    for (int i = 0; i < BankTypes->Count(); ++i) SynthName->Items().Add(BankTypes->Strings(i));
  if (BankType) SelectComboText(BankType->Name, *SynthName);
}

void TFBank::ShowBankType(const TSET& type) {
  ShowIcon();
  MenuActivate(this);
  Sounds1->SetEnabled(true);
  // The list is filled on first use; the drop-down selects the bank's type itself.
  if (SynthName->Items().IndexOf(type.Name) < 0)
    SynthNameDropDown();
  else
    SelectComboText(type.Name, *SynthName);
}

void TFBank::ShowNoBankType() {
  SynthName->SetItemIndex(-1);
  MenuActivate(this);
}

void TFBank::ShowKeptBankType() {
  if (BankType) SynthName->SetItemIndex(SynthName->Items().IndexOf(BankType->Name));
}

void TFBank::KeepOpen() {
  SetWindowState(wsNormal);
  SetFocus();
}

void TFBank::ClearForClose() {
  BankList->SetItemIndex(-1);
  Services().HideUsageHint();
  Sounds1->SetEnabled(false);
}

void TFBank::ShowIcon() {
  if (BankType && BankType->IconImage) SetIcon(*BankType->IconImage);
}

void TFBank::Reset() {
  // The layout is made on a normal window; one restored minimised from a bank record stays so.
  const bool minimized = WindowMinimized();
  SetWindowState(wsNormal);
  if (Names->Visible())
    HeaderLayout();
  else
    GridLayout();
  if (minimized) SetWindowState(wsMinimized);
}

void TFBank::HeaderLayout() {
  Names->SetBounds(0, 0, Names->Width(), Names->Height());
  if (BankType) CloseEditorsOfBank(*this);
  SetMenu(BankMenu);
  ScrollBar1->Hide();
  Sounds->Hide();
  SetHeight(kHeaderHeight);
  SetClientWidth(Names->Width());
}

void TFBank::GridLayout() {
  const GridGeometry grid = BankType ? GridFor(*BankType) : GridGeometry{};
  SetMenu(nullptr);
  SetClientHeight(Sounds->Top() + grid.ClientHeight);
  SetClientWidth(Sounds->Left() + grid.ClientWidth);
  ScrollBar1->SetVisible(grid.ScrollBar);
  if (grid.ScrollBar) {
    SetHeight(Height() + ScrollBar1->Height());
    ScrollBar1->SetParams(0, 0, grid.ScrollMax);
    ScrollBar1->SetBounds(0, ClientHeight() - ScrollBar1->Height(), ClientWidth(), ScrollBar1->Height());
  }
  OnePage(0, SoundList.get());
  Sounds->Show();
}

void TFBank::Sounds1Click() {
  Services().ShowUsageHint(kSoundsHint);
  Names->Hide();
  Reset();
}

void TFBank::ScrollBar1Scroll(std::int16_t position) {
  OnePage(position, SoundIndex(*this, position));
}

void TFBank::ScrollBar1Scroll(TObject*, TScrollCode, int& position) {
  ScrollBar1Scroll(static_cast<std::int16_t>(position));
}

void TFBank::OnePage(std::int16_t first, SoundNode* node) {
  FirstShown = first;
  const GridGeometry grid = BankType ? GridFor(*BankType) : GridGeometry{};
  const std::array<int, kSoundPanels> tags = PanelTags(first, grid, BankType ? BankType->SoundsPerBank : 0);
  for (int k = 0; k < kSoundPanels; ++k) {
    TPanel& panel = *Panels[static_cast<std::size_t>(k)];
    const int tag = tags[static_cast<std::size_t>(k)];
    // Paging stops at the list's end.
    const bool shown = tag >= 0 && node;
    panel.SetVisible(shown);
    panel.Tag = -1;
    if (!shown) continue;
    panel.Tag = tag;
    SoundName(panel, *node);
    node = node->Next.get();
  }
  CopySwap->Hide();
}

void TFBank::SoundName(TPanel& panel, const SoundNode& node) {
  const TSET* own = node.BankType ? node.BankType : BankType;
  const std::uint8_t numbering = BankType ? BankType->PanelNumbering : 0;
  panel.SetCaption(PanelText(numbering, panel.Tag, GetSoundName(node)));
  if (own) {
    panel.SetColor(own->PanelColor);
    TFont& font = panel.Font();
    font.SetColor(own->PanelFontColor);
    font.SetName(own->PanelFontName);
    TFontStyles style;
    style.bits = own->PanelFontStyle;
    font.SetStyle(style);
    font.SetHeight(own->PanelFontHeight);
  }
  panel.Show();
}

TPanel* TFBank::SoundPanel(TObject* sender) {
  auto* panel = dynamic_cast<TPanel*>(sender);
  if (!panel) return nullptr;
  const TFBank* bank = BankOf(*panel);
  if (!bank) return nullptr;
  for (TPanel* own : bank->Panels)
    if (own == panel) return panel;
  return nullptr;
}

TFBank* TFBank::BankOf(const TPanel& panel) {
  return dynamic_cast<TFBank*>(panel.Owner());
}

SoundNode* TFBank::SoundOf(const TPanel& panel) const {
  return SoundIndex(*this, panel.Tag);
}

TPanel* TFBank::PanelShowing(int index) const {
  for (TPanel* panel : Panels)
    if (panel->Tag == index && index >= 0) return panel;
  return nullptr;
}

void TFBank::Panel1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int, int) {
  TPanel* panel = SoundPanel(sender);
  const GridMouseAction action = MouseActionFor(button, shift, panel != nullptr);
  if (action.Header) {
    Services().HideUsageHint();
    Names->Show();
    Reset();
  }
  if (!panel) return;
  if (action.EditSound) {
    if (SoundNode* node = SoundOf(*panel)) EditSound(panel, node, nullptr);
  } else if (action.SingleCopy) {
    TFCopyTo::ShowFor(*this, panel->Tag);
  }
}

bool TFBank::Copy_Ok(const TFBank& sourceBank, const TFBank& targetBank, int sourceIndex, int targetIndex) {
  if (!sourceBank.BankType || !targetBank.BankType) return false;
  return CopyOk(SoundIndex(sourceBank, sourceIndex), SoundIndex(targetBank, targetIndex),
                *sourceBank.BankType, *targetBank.BankType, CtrlHeld());
}

void TFBank::Panel1DragOver(TObject* sender, TObject* source, int, int, TDragState, bool& accept) {
  TPanel* target = SoundPanel(sender);
  TPanel* dragged = SoundPanel(source);
  accept = target && dragged && Copy_Ok(*BankOf(*dragged), *this, dragged->Tag, target->Tag);
  CopySwap->SetVisible(accept);
  if (!accept) return;
  HideCopySwapLabels(this);
  CopySwap->SetBounds(target->Left(), target->Top() + target->Height(), CopySwap->Width(),
                      CopySwap->Height());
  CopySwap->SetCaption(CtrlHeld() ? " Swap" : " Copy");
  CopySwap->Show();
}

void TFBank::Panel1DragDrop(TObject* sender, TObject* source, int, int) {
  HideCopySwapLabels(nullptr);
  TPanel* target = SoundPanel(sender);
  TPanel* dragged = SoundPanel(source);
  if (!target || !dragged) return;
  TFBank& sourceBank = *BankOf(*dragged);
  // The drop does only what the rules allow now, with the Ctrl key as it is at the drop.
  if (!Copy_Ok(sourceBank, *this, dragged->Tag, target->Tag)) return;
  SoundNode& s = *sourceBank.SoundOf(*dragged);
  SoundNode& t = *SoundOf(*target);
  if (CtrlHeld())
    SwapSounds(sourceBank, s, *this, t);
  else
    CopySound(sourceBank, s, *this, t);
  SoundName(*target, t);
  sourceBank.SoundName(*dragged, s);
  sourceBank.Modified = 1;
  Modified = 1;
}

void TFBank::Panel1EndDrag(TObject*, TObject*, int, int) {
  HideCopySwapLabels(nullptr);
}

void TFBank::HideCopySwapLabels(const TFBank* except) {
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    auto* bank = dynamic_cast<TFBank*>(BankWindowTable[slot]);
    if (bank && bank != except) bank->CopySwap->Hide();
  }
}

void TFBank::SwapSounds(TFBank& sourceBank, SoundNode& source, TFBank& targetBank, SoundNode& target) {
  ::SwapSounds(source, *sourceBank.BankType, target, *targetBank.BankType);
}

void TFBank::CopySound(TFBank&, SoundNode& source, TFBank& targetBank, SoundNode& target) {
  ::CopySound(source, *targetBank.BankType, target);
}

void TFBank::EditSound(TPanel* sender, SoundNode* node, EditionWindow* window) {
  if (!node) return;
  PrepareSoundForEdition(*node);
  if (node->BankType && node->BankType->EditionWindows.HasWindows())
    Soft_Window(node, window);
  else
    Hard_Window(sender, node);
  Modified = 1;
}

void TFBank::Soft_Window(SoundNode* node, EditionWindow* window) {
  if (!SoundList || !node) return;
  EditionWindow* shown = BindEditionWindows(*this, *node, window);
  ScrollBar1Scroll(FirstShown);
  if (GlobalSettings) GlobalSettings->SetDesignMode(0);
  if (!shown) return;
  SetActiveEditor(shown);
  shown->SetPartOffset(0);
  shown->SetGroupOffset(0);
  shown->ShowEditor();
}

void TFBank::Hard_Window(TPanel* sender, SoundNode* node) {
  const TSET* type = node->BankType ? node->BankType : BankType;
  const int length = type ? GetNameLength(*type) : 0;
  const std::optional<std::string> name =
      Services().AskNewName(GetSoundName(*node), length > 0 ? length : 16);
  if (!name) return;
  SetSoundName(*node, *name);
  if (sender) SoundName(*sender, *node);
}

std::vector<SoundChoice> TFBank::InitComboWithSnds(TComboBox& combo, bool includeLibrarySounds,
                                                   bool includeEmpty, const TSET* bankType) {
  combo.Clear();
  std::vector<SoundChoice> choices =
      SoundChoices(SoundList.get(), includeLibrarySounds, includeEmpty, bankType);
  for (const SoundChoice& choice : choices) combo.Items().Add(choice.Name);
  return choices;
}

void TFBank::BankListDropDown(TObject*) {
  ListOpenBanks(openBanks_, false, nullptr);
  BankList->Clear();
  for (const OpenBank& bank : openBanks_) BankList->Items().Add(bank.Name);
}

void TFBank::BankListChange(TObject*) {
  const int index = BankList->ItemIndex();
  if (index < 0 || index >= static_cast<int>(openBanks_.size())) return;
  BankWindow* chosen = openBanks_[static_cast<std::size_t>(index)].Window;
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    if (BankWindowTable[slot] != chosen) continue;
    auto* form = dynamic_cast<TFBank*>(chosen);
    if (!form) return;
    form->SetWindowState(wsNormal);
    form->BringToFront();
    form->SetFocus();
    return;
  }
}

BankWindow* TFBankFactory::CreateBankWindow() {
  return MakeForm<TFBank>(*Application);
}

void TFBankFactory::ReleaseBankWindow(BankWindow* window) {
  auto* form = dynamic_cast<TFBank*>(window);
  if (!form) return;
  form->Hide();
  form->Release();
}
