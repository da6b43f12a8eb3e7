#include "app/multicopy/TFMcopy.h"

#include <algorithm>
#include <optional>

#include "app/controls/TCombobox2.h"
#include "app/multicopy/format_chooser.h"
#include "app/multicopy/multi_copy_destinations.h"
#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/progress.h"
#include "platform/classlib/base/text.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/controls/TRadioGroup.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/os/stored_path.h"

namespace {

constexpr int kHelpContext = 11;
constexpr int kClientWidth = 528;
constexpr int kClientHeight = 394;  // the scroll bar takes the bottom 16 or so
constexpr int kScrollRange = 995;
constexpr int kScrollStep = 16;
// Where each command leaves the view: the sources, the two sound lists, the target and its
// destination.
constexpr int kShowSources = 0;
constexpr int kShowLists = 224;
constexpr int kShowTarget = 480;
constexpr int kGaugeFrom = 100;  // ">>" shows a gauge above this many sounds
constexpr int kGaugeStep = 10;

// The keys that delete a list's current item: backspace, character 12 and ".".
bool IsDeleteKey(char key) {
  return key == 8 || key == 12 || key == '.';
}

// Inserts Item after every item whose key sorts before or equal to its own, ignoring case.
template <class T, class Key>
void InsertSorted(std::vector<T>& items, T item, Key key) {
  auto at = std::upper_bound(items.begin(), items.end(), item,
                             [&](const T& a, const T& b) { return CompareText(key(a), key(b)) < 0; });
  items.insert(at, std::move(item));
}

template <class T>
void EraseAt(std::vector<T>& items, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < items.size()) items.erase(items.begin() + index);
}

bool StillOpen(const BankWindow* window) {
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (window && BankWindowTable[slot] == window) return true;
  return false;
}

}  // namespace

TFMcopy::TFMcopy(TComponent* owner) : TForm(owner) {
  SetName("FMcopy");
  SetCaption("Multi Copy");
  SetBorderIcons(biSystemMenu | biMaximize);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  HorzScrollBar().SetRange(kScrollRange);
  HorzScrollBar().SetIncrement(kScrollStep);
  BuildControls();
  OnCreate = TNotifyEvent([this](TObject* s) { FormCreate(s); });
  OnActivate = TNotifyEvent([this](TObject* s) { FormActivate(s); });
  OnClose = TCloseEvent([this](TObject* s, TCloseAction& a) { FormClose(s, a); });
}

TFMcopy::~TFMcopy() = default;

void TFMcopy::BuildControls() {
  BuildSource();
  BuildSelect();
  BuildTarget();
  BuildDestination();
  BuildButtons();
  bankopen = CreateComponent<TOpenDialog>(*this);
  bankopen->SetName("bankopen");
  bankopen->Title = "File selection";
  bankopen->DefaultExt = "bnk";
  bankopen->Options.Include(ofFileMustExist);
  SaveDialog1 = CreateComponent<TSaveDialog>(*this);
  SaveDialog1->SetName("SaveDialog1");
  SaveDialog1->Title = "Choose a destination file name";
  SaveDialog1->DefaultExt = "bnk";
}

namespace {

TButton* Button(TComponent& owner, TWinControl& parent, const std::string& name, TBounds bounds,
                const std::string& caption, TNotifyEvent click) {
  TButton* button = MakeControl<TButton>(owner, parent, name, bounds);
  button->SetCaption(caption);
  button->OnClick = std::move(click);
  return button;
}

TListBox* List(TComponent& owner, TWinControl& parent, const std::string& name, TBounds bounds) {
  TListBox* list = MakeControl<TListBox>(owner, parent, name, bounds);
  list->SetMultiSelect(true);
  return list;
}

// The sound lists show their columns aligned.
TListBox* SoundListBox(TComponent& owner, TWinControl& parent, const std::string& name, TBounds bounds) {
  TListBox* list = List(owner, parent, name, bounds);
  list->Font().SetName("Courier New");
  list->Font().SetPitch(fpFixed);
  list->Font().SetStyle({fsBold});
  return list;
}

TLabel* Label(TComponent& owner, TWinControl& parent, const std::string& name, TBounds bounds,
              const std::string& caption) {
  TLabel* label = MakeControl<TLabel>(owner, parent, name, bounds);
  label->SetCaption(caption);
  return label;
}

TCombobox2* DropDownList(TComponent& owner, TWinControl& parent, const std::string& name, TBounds bounds) {
  TCombobox2* combo = MakeControl<TCombobox2>(owner, parent, name, bounds);
  combo->SetStyle(csDropDownList);
  return combo;
}

}  // namespace

TNotifyEvent TFMcopy::Handler(void (TFMcopy::*method)(TObject*)) {
  return TNotifyEvent([this, method](TObject* sender) { (this->*method)(sender); });
}

TKeyPressEvent TFMcopy::KeyHandler(void (TFMcopy::*method)(TObject*, char&)) {
  return TKeyPressEvent([this, method](TObject* sender, char& key) { (this->*method)(sender, key); });
}

void TFMcopy::BuildSource() {
  Source = MakeControl<TGroupBox>(*this, *this, "Source", {4, 2, 209, 337});
  Source->SetCaption("Source");
  AddCurrent = Button(*this, *Source, "AddCurrent", {8, 16, 113, 22}, "Current bank only",
                      Handler(&TFMcopy::AddCurrentClick));
  Windows =
      Button(*this, *Source, "Windows", {8, 40, 113, 22}, "All open banks", Handler(&TFMcopy::WindowsClick));
  CWind = Button(*this, *Source, "CWind", {128, 40, 73, 22}, "clear", Handler(&TFMcopy::CWindClick));
  Windlist = List(*this, *Source, "Windlist", {8, 64, 193, 56});
  Windlist->OnKeyPress = KeyHandler(&TFMcopy::banklistKeyPress);
  Files = Button(*this, *Source, "Files", {8, 126, 113, 22}, "Bank files ...", Handler(&TFMcopy::FilesClick));
  CBank = Button(*this, *Source, "CBank", {128, 126, 73, 22}, "clear", Handler(&TFMcopy::CBankClick));
  banklist = List(*this, *Source, "banklist", {8, 150, 193, 56});
  banklist->OnKeyPress = KeyHandler(&TFMcopy::banklistKeyPress);
  Import =
      Button(*this, *Source, "Import", {8, 212, 113, 22}, "Import files ...", Handler(&TFMcopy::ImportClick));
  CImport = Button(*this, *Source, "CImport", {128, 212, 73, 22}, "clear", Handler(&TFMcopy::CImportClick));
  ImportList = List(*this, *Source, "ImportList", {8, 236, 193, 56});
  ImportList->OnKeyPress = KeyHandler(&TFMcopy::banklistKeyPress);
  Label1 = Label(*this, *Source, "Label1", {8, 300, 193, 13}, "Device filter");
  DevList = DropDownList(*this, *Source, "DevList", {8, 314, 193, 21});
  ToSelect = Button(*this, *this, "ToSelect", {218, 160, 28, 25}, ">>", Handler(&TFMcopy::ToSelectClick));
}

void TFMcopy::BuildSelect() {
  Select = MakeControl<TGroupBox>(*this, *this, "Select", {251, 2, 225, 337});
  Select->SetCaption("Select");
  SSelect = Button(*this, *Select, "SSelect", {8, 16, 65, 22}, "Sort", Handler(&TFMcopy::SSelectClick));
  CSelect = Button(*this, *Select, "CSelect", {80, 16, 65, 22}, "clear", Handler(&TFMcopy::CSelectClick));
  SelectList = SoundListBox(*this, *Select, "SelectList", {8, 42, 209, 268});
  SelectList->OnKeyPress = KeyHandler(&TFMcopy::SelectListKeyPress);
  NbSounds1 = Label(*this, *Select, "NbSounds1", {8, 316, 41, 13}, "0");
  Label6 = Label(*this, *Select, "Label6", {52, 316, 60, 13}, "Sounds");
  IncludeBtn = Button(*this, *this, "IncludeBtn", {482, 96, 30, 25}, ">", Handler(&TFMcopy::IncludeBtnClick));
  IncAllBtn = Button(*this, *this, "IncAllBtn", {482, 128, 30, 25}, ">>", Handler(&TFMcopy::IncAllBtnClick));
  ExcludeBtn =
      Button(*this, *this, "ExcludeBtn", {482, 176, 30, 25}, "<", Handler(&TFMcopy::ExcludeBtnClick));
  ExcludeBtn->SetEnabled(false);
  ExAllBtn = Button(*this, *this, "ExAllBtn", {482, 208, 30, 25}, "<<", Handler(&TFMcopy::ExcAllBtnClick));
  ExAllBtn->SetEnabled(false);
}

void TFMcopy::BuildTarget() {
  Target = MakeControl<TGroupBox>(*this, *this, "Target", {518, 2, 225, 337});
  Target->SetCaption("Target");
  SDstList = Button(*this, *Target, "SDstList", {8, 16, 57, 22}, "Sort", Handler(&TFMcopy::SDstListClick));
  CDstList = Button(*this, *Target, "CDstList", {68, 16, 57, 22}, "clear", Handler(&TFMcopy::CDstListClick));
  Double = MakeControl<TCheckBox>(*this, *Target, "Double", {134, 18, 87, 17});
  Double->SetCaption("No double");
  Double->SetChecked(true);
  DstList = SoundListBox(*this, *Target, "DstList", {8, 42, 209, 268});
  DstList->OnKeyPress = KeyHandler(&TFMcopy::DstListKeyPress);
  nbSounds2 = Label(*this, *Target, "nbSounds2", {8, 316, 41, 13}, "0");
  Label9 = Label(*this, *Target, "Label9", {52, 316, 60, 13}, "Sounds");
}

void TFMcopy::BuildDestination() {
  const TNotifyEvent changed = Handler(&TFMcopy::DestinationClick);
  Destination = MakeControl<TRadioGroup>(*this, *this, "Destination", {750, 2, 241, 85});
  Destination->SetCaption("Destination");
  Destination->Items().Add("New Window");
  Destination->Items().Add("New File");
  Destination->Items().Add("Append to an existing library");
  Destination->SetItemIndex(0);
  Destination->SetVisible(false);
  Destination->OnClick = changed;

  Box1 = MakeControl<TGroupBox>(*this, *this, "Box1", {750, 92, 241, 113});
  Box1->SetCaption("New window");
  Box1->SetVisible(false);
  Label2 = Label(*this, *Box1, "Label2", {8, 18, 100, 13}, "Bank type");
  DBankList = DropDownList(*this, *Box1, "DBankList", {8, 34, 225, 21});
  DBankList->OnChange = changed;
  DBankList->OnDropDown = Handler(&TFMcopy::DBankListDropDown);
  Label3 = Label(*this, *Box1, "Label3", {8, 62, 100, 13}, "Bank name");
  BankName = MakeControl<TEdit>(*this, *Box1, "BankName", {8, 78, 225, 21});
  BankName->SetMaxLength(20);
  BankName->OnChange = changed;

  Box2 = MakeControl<TGroupBox>(*this, *this, "Box2", {750, 92, 241, 113});
  Box2->SetCaption("New file");
  Box2->SetVisible(false);
  Choose = Button(*this, *Box2, "Choose", {8, 18, 89, 22}, "Choose ...", Handler(&TFMcopy::ChooseClick));
  NewFile = MakeControl<TEdit>(*this, *Box2, "NewFile", {8, 44, 225, 17});
  NewFile->SetReadOnly(true);
  NewFile->SetBorderStyle(bsNone);
  NewFile->SetCharCase(ecLowerCase);
  NewFile->OnChange = changed;
  Label4 = Label(*this, *Box2, "Label4", {8, 62, 100, 13}, "Bank type");
  FileSetList = DropDownList(*this, *Box2, "FileSetList", {8, 78, 225, 21});
  FileSetList->OnChange = changed;
  FileSetList->OnDropDown = Handler(&TFMcopy::FileSetListDropDown);

  Box3 = MakeControl<TGroupBox>(*this, *this, "Box3", {750, 92, 241, 113});
  Box3->SetCaption("Append to library");
  Box3->SetVisible(false);
  LibList = DropDownList(*this, *Box3, "LibList", {8, 34, 225, 21});
  LibList->OnChange = changed;
  LibList->OnDropDown = Handler(&TFMcopy::LibListDropDown);
}

void TFMcopy::BuildButtons() {
  Helpb = Button(*this, *this, "Helpb", {4, 346, 89, 25}, "&Help", Handler(&TFMcopy::HelpClick));
  Exitb = Button(*this, *this, "Exitb", {100, 346, 89, 25}, "&Exit", Handler(&TFMcopy::QuitClick));
  Confirm = Button(*this, *this, "Confirm", {750, 226, 241, 33}, "&Go ...", Handler(&TFMcopy::ConfirmClick));
  Confirm->SetDefault(true);
  Confirm->SetEnabled(false);
  Confirm->SetModalResult(mrOk);
  Help = Button(*this, *this, "Help", {750, 346, 89, 25}, "&Help", Handler(&TFMcopy::HelpClick));
  Quit = Button(*this, *this, "Quit", {902, 346, 89, 25}, "&Exit", Handler(&TFMcopy::QuitClick));
}

// Opening and closing.

int TFMcopy::ShowFor(BankWindow& calling) {
  CallingBank = &calling;
  return ShowModal();
}

void TFMcopy::FormCreate(TObject*) {
  CommonSoundSize = 0;
}

void TFMcopy::FormActivate(TObject*) {
  // Once per showing: the window activates again after its own dialogs, and the sources and the
  // filter chosen meanwhile stay.
  if (prepared_) return;
  prepared_ = true;
  std::vector<BankTypeName> names;
  if (BankTypes) FillBankTypeNames(names, false, *BankTypes);
  deviceTypes_.clear();
  DevList->Clear();
  DevList->Items().Add("All Devices");
  for (const BankTypeName& name : names) {
    DevList->Items().Add(name.Name);
    deviceTypes_.push_back(name.BankType);
  }
  DevList->SetItemIndex(0);
  DBankListDropDown(DBankList);
  DBankList->SetItemIndex(0);
  LibListDropDown(LibList);
  LibList->SetItemIndex(0);
  const bool anyType = BankTypes && BankTypes->Count() > 0;
  Import->SetVisible(anyType);
  CImport->SetVisible(anyType);
  ImportList->SetVisible(anyType);
  CWindClick(CWind);
}

void TFMcopy::FormClose(TObject*, TCloseAction&) {
  CDstListClick(CDstList);
  CSelectClick(CSelect);
  prepared_ = false;
}

void TFMcopy::HelpClick(TObject*) {
  HelpService().Jump("mBnkMltCopy");
}

void TFMcopy::QuitClick(TObject*) {
  Close();
}

// Naming the sources.

void TFMcopy::ShowSources() {
  Windlist->Clear();
  for (const OpenBank& bank : windows_) Windlist->Items().Add(bank.Name);
  banklist->Clear();
  for (const std::string& file : bankFiles_) banklist->Items().Add(file);
  ImportList->Clear();
  for (const ImportFileSource& source : imports_) ImportList->Items().Add(source.FileName);
}

void TFMcopy::AddCurrentClick(TObject*) {
  windows_.clear();
  if (StillOpen(CallingBank)) windows_.push_back({CallingBank->BankName(), CallingBank});
  ShowSources();
}

void TFMcopy::WindowsClick(TObject*) {
  std::vector<OpenBank> open;
  ListOpenBanks(open, false, nullptr);
  windows_.clear();
  for (OpenBank& bank : open)
    InsertSorted(windows_, std::move(bank), [](const OpenBank& b) { return b.Name; });
  ShowSources();
}

void TFMcopy::CWindClick(TObject*) {
  windows_.clear();
  ShowSources();
}

void TFMcopy::FilesClick(TObject*) {
  bankopen->Filter = BankTypes ? BankTypeFileFilter(*BankTypes) : std::string();
  if (!bankopen->Execute()) return;
  InsertSorted(bankFiles_, bankopen->FileName, [](const std::string& f) { return f; });
  ShowSources();
}

void TFMcopy::CBankClick(TObject*) {
  bankFiles_.clear();
  ShowSources();
}

void TFMcopy::ImportClick(TObject*) {
  bankopen->Filter = BankTypes ? BankTypeFileFilter(*BankTypes) : std::string();
  if (!bankopen->Execute()) return;
  const std::string file = bankopen->FileName;
  const ImportFormat* format = CurrentFormatChooser().ChooseFormat(file);
  if (!format) return;
  InsertSorted(imports_, ImportFileSource{file, format},
               [](const ImportFileSource& s) { return s.FileName; });
  ShowSources();
}

void TFMcopy::CImportClick(TObject*) {
  imports_.clear();
  ShowSources();
}

void TFMcopy::banklistKeyPress(TObject* sender, char& key) {
  if (!IsDeleteKey(key)) return;
  if (sender == Windlist) EraseAt(windows_, Windlist->ItemIndex());
  if (sender == banklist) EraseAt(bankFiles_, banklist->ItemIndex());
  if (sender == ImportList) EraseAt(imports_, ImportList->ItemIndex());
  ShowSources();
}

// Gathering.

const TSET* TFMcopy::DeviceFilter() const {
  const int index = DevList->ItemIndex();
  if (index <= 0 || static_cast<std::size_t>(index) > deviceTypes_.size()) return nullptr;
  return deviceTypes_[static_cast<std::size_t>(index - 1)];
}

void TFMcopy::ToSelectClick(TObject*) {
  TScreenCursor hourglass(crHourGlass);
  MultiCopySources sources;
  sources.BankFiles = bankFiles_;
  for (const OpenBank& bank : windows_)
    if (StillOpen(bank.Window)) sources.Banks.push_back(bank.Window);
  sources.Imports = imports_;
  try {
    GatherSources(sources, DeviceFilter(), select_, [this] { ShowCounts(); });
  } catch (...) {
    // What was gathered before the failing file stays and is shown.
    ShowSounds(*SelectList, select_);
    ShowCounts();
    throw;
  }
  ShowSounds(*SelectList, select_);
  ShowCounts();
  SetItem(*SelectList, 0);
  HorzScrollBar().SetPosition(kShowLists);
}

// Moving between the lists.

void TFMcopy::ShowSounds(TListBox& box, const PickedList& list) {
  box.Clear();
  for (const PickedSound& item : list) box.Items().Add(item.Text);
}

void TFMcopy::ShowCounts() {
  NbSounds1->SetCaption(std::to_string(select_.size()));
  nbSounds2->SetCaption(std::to_string(target_.size()));
}

std::vector<bool> TFMcopy::SelectedItems(TListBox& box, std::size_t count) {
  const int shown = box.Items().Count();
  std::vector<bool> selected(count, false);
  for (std::size_t i = 0; i < count && static_cast<int>(i) < shown; ++i)
    selected[i] = box.Selected(static_cast<int>(i));
  return selected;
}

void TFMcopy::SetItem(TListBox& box, int index) {
  const PickedList& list = &box == SelectList ? select_ : target_;
  const int chosen = SetItemIndex(index, list.size());
  if (chosen >= 0) {
    box.SetItemIndex(chosen);
    box.SetSelected(chosen, true);
  }
  Changed();
}

namespace {

int FirstSelected(TListBox& box) {
  for (int i = 0; i < box.Items().Count(); ++i)
    if (box.Selected(i)) return i;
  return -1;
}

}  // namespace

void TFMcopy::ShowLists() {
  ShowSounds(*SelectList, select_);
  ShowSounds(*DstList, target_);
  ShowCounts();
}

void TFMcopy::MoveSelectedOf(TListBox& box, PickedList& from, PickedList& to, bool noDouble) {
  const int first = FirstSelected(box);
  MoveSelected(from, to, SelectedItems(box, from.size()), noDouble);
  ShowLists();
  SetItem(box, first);
}

void TFMcopy::IncludeBtnClick(TObject*) {
  MoveSelectedOf(*SelectList, select_, target_, Double->Checked());
}

void TFMcopy::ExcludeBtnClick(TObject*) {
  MoveSelectedOf(*DstList, target_, select_, false);
}

void TFMcopy::IncAllBtnClick(TObject*) {
  const std::size_t n = select_.size();
  if (n == 0) return;
  {
    const bool gauge = n > kGaugeFrom;
    std::optional<ScopedProgress> progress;
    if (gauge) progress.emplace("Selecting sounds ...", 0, static_cast<std::int32_t>(n), 0, kGaugeStep);
    MoveAll(select_, target_, Double->Checked(), [gauge](std::size_t moved) {
      if (gauge) FMessage().StepProgress(static_cast<std::int32_t>(moved));
    });
    ShowLists();
    SetItem(*DstList, 0);
  }
  HorzScrollBar().SetPosition(kShowTarget);
}

void TFMcopy::ExcAllBtnClick(TObject*) {
  MoveAll(target_, select_, false);
  ShowLists();
  SetItem(*SelectList, 0);
  HorzScrollBar().SetPosition(kShowLists);
}

// Sorting, clearing and deleting.

void TFMcopy::SSelectClick(TObject*) {
  SortPicked(select_);
  ShowSounds(*SelectList, select_);
}

void TFMcopy::SDstListClick(TObject*) {
  SortPicked(target_);
  ShowSounds(*DstList, target_);
}

void TFMcopy::CSelectClick(TObject*) {
  select_.clear();
  ShowSounds(*SelectList, select_);
  ShowCounts();
  SetItem(*SelectList, 0);
  HorzScrollBar().SetPosition(kShowSources);
}

void TFMcopy::CDstListClick(TObject*) {
  target_.clear();
  ShowSounds(*DstList, target_);
  ShowCounts();
  SetItem(*DstList, 0);
}

void TFMcopy::SelectListKeyPress(TObject*, char& key) {
  const int current = SelectList->ItemIndex();
  if (!IsDeleteKey(key) || current < 0) return;
  DeletePicked(select_, current);
  ShowSounds(*SelectList, select_);
  ShowCounts();
}

void TFMcopy::DstListKeyPress(TObject*, char& key) {
  const int current = DstList->ItemIndex();
  if (!IsDeleteKey(key) || current < 0) return;
  DeletePicked(target_, current);
  ShowSounds(*DstList, target_);
  ShowCounts();
  Changed();
}

// The enabling after every change of the lists.

void TFMcopy::Changed() {
  IncludeBtn->SetEnabled(!select_.empty());
  IncAllBtn->SetEnabled(!select_.empty());
  ExcludeBtn->SetEnabled(!target_.empty());
  ExAllBtn->SetEnabled(!target_.empty());
  Destination->SetVisible(!target_.empty());
  CommonSoundSize = ::CommonSoundSize(target_);
  // The destination type is picked again from the types that fit the lists as they are now.
  DBankList->SetItemIndex(-1);
  FileSetList->SetItemIndex(-1);
  DestinationClick(Destination);
}

// Destination.

TSET* TFMcopy::ChosenType(const TCombobox2& combo, const std::vector<TSET*>& types) const {
  const int index = combo.ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= types.size()) return nullptr;
  return types[static_cast<std::size_t>(index)];
}

BankWindow* TFMcopy::ChosenLibrary() const {
  const int index = LibList->ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= libraries_.size()) return nullptr;
  BankWindow* window = libraries_[static_cast<std::size_t>(index)].Window;
  return StillOpen(window) ? window : nullptr;
}

DestinationChoice TFMcopy::Choice() const {
  DestinationChoice choice;
  choice.Shown = Destination->Visible();
  choice.Item = Destination->ItemIndex();
  choice.WindowType = ChosenType(*DBankList, windowTypes_);
  choice.BankName = BankName->Text();
  choice.NewFile = newFileName_;
  choice.FileType = ChosenType(*FileSetList, fileTypes_);
  choice.LibraryChosen = ChosenLibrary() != nullptr;
  return choice;
}

void TFMcopy::DestinationClick(TObject*) {
  const bool shown = Destination->Visible();
  const int item = Destination->ItemIndex();
  Box1->SetVisible(shown && item == 0);
  Box2->SetVisible(shown && item == 1);
  Box3->SetVisible(shown && item == 2);
  Confirm->SetEnabled(GoEnabled(Choice(), CommonSoundSize));
  const TSET* type = ChosenType(*FileSetList, fileTypes_);
  SaveDialog1->InitialDir = type ? MapStoredPath(type->DefaultFolder) : std::string();
  SaveDialog1->FilterIndex = type && BankTypes ? IndexOfBankType(type, *BankTypes) + 2 : 0;
  SaveDialog1->DefaultExt = type ? type->FileExtension : std::string();
}

namespace {

void FillTypes(TCombobox2& combo, std::vector<TSET*>& types, std::uint16_t commonSize) {
  types = BankTypes ? DestinationTypes(*BankTypes, commonSize) : std::vector<TSET*>{};
  combo.Clear();
  for (const TSET* type : types) combo.Items().Add(type->Name);
}

}  // namespace

void TFMcopy::DBankListDropDown(TObject*) {
  FillTypes(*DBankList, windowTypes_, CommonSoundSize);
}

void TFMcopy::FileSetListDropDown(TObject*) {
  FillTypes(*FileSetList, fileTypes_, CommonSoundSize);
}

void TFMcopy::LibListDropDown(TObject*) {
  ListOpenBanks(libraries_, true, nullptr);
  LibList->Clear();
  for (const OpenBank& bank : libraries_) LibList->Items().Add(bank.Name);
}

void TFMcopy::ChooseClick(TObject*) {
  SaveDialog1->Filter = BankTypes ? BankTypeFileFilter(*BankTypes) : std::string();
  if (!SaveDialog1->Execute()) return;
  newFileName_ = SaveDialog1->FileName;
  NewFile->SetText(newFileName_);
  DestinationClick(Destination);
}

// "&Go ...".

void TFMcopy::ClearBoth() {
  CDstListClick(CDstList);
  CSelectClick(CSelect);
}

void TFMcopy::ConfirmClick(TObject*) {
  const DestinationChoice choice = Choice();
  if (!GoEnabled(choice, CommonSoundSize)) return;
  // However the copy ends, the lists are emptied (the sounds that found no slot are freed) and
  // the progress window goes.
  struct Cleared {
    TFMcopy& form;
    ~Cleared() { form.ClearBoth(); }
  } cleared{*this};
  ScopedProgress progress("Please wait ...", 0, 0, 0, 0);
  switch (static_cast<::Destination>(choice.Item)) {
    case ::Destination::NewWindow:
      CopyToNewWindow(target_, *ChosenType(*DBankList, windowTypes_), choice.BankName);
      break;
    case ::Destination::NewFile:
      CopyToNewFile(target_, *choice.FileType, choice.NewFile);
      break;
    case ::Destination::Library:
      CopyToLibrary(target_, *ChosenLibrary());
      break;
  }
}
