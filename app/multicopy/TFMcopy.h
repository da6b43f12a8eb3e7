// "Multi Copy": sounds gathered from open banks, bank and library files and foreign files into a
// selection list, the wanted ones moved into a target list, and the target copied into a new bank
// window, a new bank file or an open library. The window is wider than it shows and scrolls
// sideways to the part that comes next. Its lists and decisions live in picked_sounds,
// multi_copy_sources and multi_copy_destinations; this form shows them.
#pragma once

#include <string>
#include <vector>

#include "app/multicopy/multi_copy_sources.h"
#include "app/multicopy/picked_sounds.h"
#include "core/banks/bank_window_table.h"
#include "platform/classlib/forms/TForm.h"

class BankWindow;
class TButton;
class TCheckBox;
class TCombobox2;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TOpenDialog;
class TRadioGroup;
class TSaveDialog;

class TFMcopy : public TForm {
 public:
  explicit TFMcopy(TComponent* owner);
  ~TFMcopy() override;
  std::string ClassName() const override { return "TFMcopy"; }

  // "&Multi copy" of Calling: the window shown modally with Calling as CallingBank.
  int ShowFor(BankWindow& calling);

  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void HelpClick(TObject* sender);
  void QuitClick(TObject* sender);
  void AddCurrentClick(TObject* sender);
  void WindowsClick(TObject* sender);
  void CWindClick(TObject* sender);
  void FilesClick(TObject* sender);
  void CBankClick(TObject* sender);
  void ImportClick(TObject* sender);
  void CImportClick(TObject* sender);
  void banklistKeyPress(TObject* sender, char& key);
  void ToSelectClick(TObject* sender);
  void SSelectClick(TObject* sender);
  void CSelectClick(TObject* sender);
  void SelectListKeyPress(TObject* sender, char& key);
  void IncludeBtnClick(TObject* sender);
  void IncAllBtnClick(TObject* sender);
  void ExcludeBtnClick(TObject* sender);
  void ExcAllBtnClick(TObject* sender);
  void SDstListClick(TObject* sender);
  void CDstListClick(TObject* sender);
  void DstListKeyPress(TObject* sender, char& key);
  void DestinationClick(TObject* sender);
  void DBankListDropDown(TObject* sender);
  void FileSetListDropDown(TObject* sender);
  void LibListDropDown(TObject* sender);
  void ChooseClick(TObject* sender);
  void ConfirmClick(TObject* sender);

  // The sound size shared by the target's sounds, 0 when they differ or there are none.
  std::uint16_t CommonSoundSize = 0;
  // The bank window whose "&Multi copy" opened this window.
  BankWindow* CallingBank = nullptr;

  // The sounds of SelectList and DstList, item by item.
  const PickedList& Selection() const { return select_; }
  const PickedList& TargetSounds() const { return target_; }
  // The destination file chosen with "Choose ...", as chosen (NewFile shows it in lower case).
  const std::string& NewFileName() const { return newFileName_; }

  TGroupBox* Source = nullptr;
  TButton* AddCurrent = nullptr;
  TButton* Windows = nullptr;
  TButton* CWind = nullptr;
  TListBox* Windlist = nullptr;
  TButton* Files = nullptr;
  TButton* CBank = nullptr;
  TListBox* banklist = nullptr;
  TButton* Import = nullptr;
  TButton* CImport = nullptr;
  TListBox* ImportList = nullptr;
  TLabel* Label1 = nullptr;
  TCombobox2* DevList = nullptr;
  TButton* ToSelect = nullptr;
  TGroupBox* Select = nullptr;
  TButton* SSelect = nullptr;
  TButton* CSelect = nullptr;
  TListBox* SelectList = nullptr;
  TLabel* NbSounds1 = nullptr;
  TLabel* Label6 = nullptr;
  TButton* IncludeBtn = nullptr;
  TButton* IncAllBtn = nullptr;
  TButton* ExcludeBtn = nullptr;
  TButton* ExAllBtn = nullptr;
  TGroupBox* Target = nullptr;
  TButton* SDstList = nullptr;
  TButton* CDstList = nullptr;
  TCheckBox* Double = nullptr;
  TListBox* DstList = nullptr;
  TLabel* nbSounds2 = nullptr;
  TLabel* Label9 = nullptr;
  TRadioGroup* Destination = nullptr;
  TGroupBox* Box1 = nullptr;
  TLabel* Label2 = nullptr;
  TCombobox2* DBankList = nullptr;
  TLabel* Label3 = nullptr;
  TEdit* BankName = nullptr;
  TGroupBox* Box2 = nullptr;
  TButton* Choose = nullptr;
  TEdit* NewFile = nullptr;
  TLabel* Label4 = nullptr;
  TCombobox2* FileSetList = nullptr;
  TGroupBox* Box3 = nullptr;
  TCombobox2* LibList = nullptr;
  TButton* Confirm = nullptr;
  TButton* Help = nullptr;
  TButton* Helpb = nullptr;
  TButton* Quit = nullptr;
  TButton* Exitb = nullptr;
  TOpenDialog* bankopen = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

 private:
  void BuildControls();
  void BuildSource();
  void BuildSelect();
  void BuildTarget();
  void BuildDestination();
  void BuildButtons();
  TNotifyEvent Handler(void (TFMcopy::*method)(TObject*));
  TKeyPressEvent KeyHandler(void (TFMcopy::*method)(TObject*, char&));

  // The lists shown again from their items; SetItem selects one and runs Changed.
  void ShowSources();
  void ShowSounds(TListBox& box, const PickedList& list);
  void ShowCounts();
  void ShowLists();
  // ">" and "<": Box's selected items move from From to To.
  void MoveSelectedOf(TListBox& box, PickedList& from, PickedList& to, bool noDouble);
  void SetItem(TListBox& box, int index);
  void Changed();
  std::vector<bool> SelectedItems(TListBox& box, std::size_t count);
  const TSET* DeviceFilter() const;
  TSET* ChosenType(const TCombobox2& combo, const std::vector<TSET*>& types) const;
  BankWindow* ChosenLibrary() const;
  DestinationChoice Choice() const;
  void ClearBoth();

  PickedList select_;
  PickedList target_;
  std::vector<OpenBank> windows_;          // Windlist's items, sorted by name
  std::vector<std::string> bankFiles_;     // banklist's items, sorted
  std::vector<ImportFileSource> imports_;  // ImportList's items, sorted by file name
  std::vector<TSET*> deviceTypes_;         // DevList's items after "All Devices"
  std::vector<TSET*> windowTypes_;         // DBankList's items
  std::vector<TSET*> fileTypes_;           // FileSetList's items
  std::vector<OpenBank> libraries_;        // LibList's items
  std::string newFileName_;
  bool prepared_ = false;  // this showing's activation work is done
};
