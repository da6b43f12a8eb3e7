// The bank window: a header with the bank's name, type and the go-to list under the menu bar, or a
// grid of up to 72 sound panels with a scroll bar. Sounds are opened with Shift-click, copied and
// swapped by dragging a panel onto another in this or another bank window, and the right button
// goes back to the header. The decisions live in bank_rules; this form shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/banks/bank_editors.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "platform/classlib/forms/TForm.h"

class TBitBtn;
class TComboBox;
class TCombobox2;
class TEdit;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TOpenDialog;
class TSaveDialog;
struct BankFileDialogSetup;
struct BankMenuEnabling;
enum class ExportKind;
class TPanel;
class TScrollBar;

class TFBank : public TForm, public BankWindow {
 public:
  explicit TFBank(TComponent* owner);
  // A window destroyed with the application still leaves no slot and no edition window behind.
  ~TFBank() override;
  std::string ClassName() const override { return "TFBank"; }

  // The bank window as the core sees it.
  std::string BankName() const override;
  void SetBankName(const std::string& name) override;
  bool NamesVisible() const override;
  void SetNamesVisible(bool visible) override;
  std::int16_t WindowLeft() const override { return static_cast<std::int16_t>(Left()); }
  std::int16_t WindowTop() const override { return static_cast<std::int16_t>(Top()); }
  void MoveWindow(std::int16_t left, std::int16_t top) override { SetBounds(left, top, Width(), Height()); }
  bool WindowMinimized() const override { return WindowState() == wsMinimized; }
  void SetWindowMinimized(bool minimized) override { SetWindowState(minimized ? wsMinimized : wsNormal); }
  bool WindowShown() const override { return Visible(); }
  void ShowWindow() override { Show(); }
  std::string WindowCaption() const override { return Caption(); }
  void SynthNameDropDown() override;
  void Reset() override;
  void Sounds1Click() override;
  void ScrollBar1Scroll(std::int16_t position) override;
  void EditSound(SoundNode* node, EditionWindow* window) override { EditSound(nullptr, node, window); }
  void DirectSendClick() override { DirectSendClick(nullptr); }

  // Published handlers.
  using BankWindow::FormClose;
  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void setnameChange(TObject* sender);
  void SynthNameChange(TObject* sender);
  void SynthNameDropDown(TObject*) { SynthNameDropDown(); }
  void Sounds1Click(TObject*) { Sounds1Click(); }
  void ScrollBar1Scroll(TObject* sender, TScrollCode code, int& position);
  void Panel1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void Panel1DragOver(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept);
  void Panel1DragDrop(TObject* sender, TObject* source, int x, int y);
  void Panel1EndDrag(TObject* sender, TObject* target, int x, int y);
  void BankListDropDown(TObject* sender);
  void BankListChange(TObject* sender);
  void HelpClick(TObject* sender);
  void ExitButtonClick(TObject* sender);

  // The menu's commands. Each checks its item's enabling rule again when it runs, so a shortcut
  // acts on the window as it is now.
  void MenuActivate(TObject* sender);
  void OpenClick(TObject* sender);
  void SaveClick(TObject* sender);
  void saveasClick(TObject* sender);
  void ImportClick(TObject* sender);
  void AsMidifile1Click(TObject* sender);
  void AsSysExfile1Click(TObject* sender);
  void Help1Click(TObject* sender);
  void Exit1Click(TObject* sender);
  void DirectSendClick(TObject* sender);
  void SendMidifileClick(TObject* sender);
  void MidiInClick(TObject* sender);
  void Copyonesound1Click(TObject* sender);
  void MCopyClick(TObject* sender);

  // Fills the panels from sound First, whose node is Node.
  void OnePage(std::int16_t first, SoundNode* node);
  // Writes one panel: its number and name, in the colours of the node's own type.
  void SoundName(TPanel& panel, const SoundNode& node);
  // Whether the sound at SourceIndex of SourceBank may be dropped on TargetIndex of TargetBank,
  // with the Ctrl key as it is now.
  static bool Copy_Ok(const TFBank& sourceBank, const TFBank& targetBank, int sourceIndex, int targetIndex);
  static void SwapSounds(TFBank& sourceBank, SoundNode& source, TFBank& targetBank, SoundNode& target);
  static void CopySound(TFBank& sourceBank, SoundNode& source, TFBank& targetBank, SoundNode& target);
  // Hides the drop hint of every bank window but Except (of all of them when nullptr).
  static void HideCopySwapLabels(const TFBank* except);

  // Opens Node: in its type's edition windows, else in "New name". Sender is the clicked panel.
  void EditSound(TPanel* sender, SoundNode* node, EditionWindow* window);
  void Soft_Window(SoundNode* node, EditionWindow* window);
  void Hard_Window(TPanel* sender, SoundNode* node);
  // Fills Combo with the sounds of this bank that pass the tests; gives the sounds in item order.
  std::vector<SoundChoice> InitComboWithSnds(TComboBox& combo, bool includeLibrarySounds, bool includeEmpty,
                                             const TSET* bankType);
  bool Delete_Confirm() { return DeleteConfirm(); }

  // The panel showing sound Index, or nullptr when it is not on the page.
  TPanel* PanelShowing(int index) const;

  TPanel* Sounds = nullptr;
  std::array<TPanel*, 72> Panels{};  // Panel1 .. Panel72
  TPanel* Names = nullptr;
  TEdit* setname = nullptr;
  TLabel* Label1 = nullptr;
  TCombobox2* SynthName = nullptr;
  TLabel* Label2 = nullptr;
  TScrollBar* ScrollBar1 = nullptr;
  TCombobox2* BankList = nullptr;
  TLabel* Label3 = nullptr;
  TBitBtn* Help = nullptr;
  TBitBtn* ExitButton = nullptr;
  TPanel* CopySwap = nullptr;
  TImage* Image1 = nullptr;
  TMainMenu* BankMenu = nullptr;
  TMenuItem* File1 = nullptr;
  TMenuItem* Open = nullptr;
  TMenuItem* Save = nullptr;
  TMenuItem* SaveAs = nullptr;
  TMenuItem* Import = nullptr;
  TMenuItem* Export1 = nullptr;
  TMenuItem* AsMidifile1 = nullptr;
  TMenuItem* AsSysExfile1 = nullptr;
  TMenuItem* Help1 = nullptr;
  TMenuItem* Exit1 = nullptr;
  TMenuItem* Midicom1 = nullptr;
  TMenuItem* DirectSend = nullptr;
  TMenuItem* SendMidifile = nullptr;
  TMenuItem* MidiIn = nullptr;
  TMenuItem* Otherbanks1 = nullptr;
  TMenuItem* SCopy = nullptr;
  TMenuItem* MCopy = nullptr;
  TMenuItem* Sounds1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

 protected:
  void ShowCaption(const std::string& caption) override;
  void ShowBankType(const TSET& type) override;
  void ShowNoBankType() override;
  void ShowKeptBankType() override;
  void KeepOpen() override;
  void ClearForClose() override;

 private:
  void BuildControls();
  void BuildPanels();
  void BuildNames();
  void BuildMenu();
  void BuildFileMenu();
  void BuildMidiMenu();
  void BuildCopyMenu();
  void BuildDialogs();
  // The enabling rules for the window as it is now.
  BankMenuEnabling Enabling() const;
  // The Open after the bank was given up; Former is the type to give back when it fails.
  void ReadOpenedFile(const std::string& fileName, TSET* former);
  void OpenFailed(TSET* former);
  // Runs SaveDialog1 set up for an export or Save as; the file chosen, or "" when cancelled.
  std::string ChooseSaveFile(const BankFileDialogSetup& setup);
  void ExportBank(ExportKind kind);
  // Writes the bank's dump with the extra messages of that kind of file.
  void WriteExport(ExportKind kind, const std::string& fileName) const;
  // Points the program's output port at the device this bank type sends on.
  void PointOutputAtDevice() const;
  void HeaderLayout();
  void GridLayout();
  void ShowIcon();
  // The sound panel Sender is, with its window, or nullptr.
  static TPanel* SoundPanel(TObject* sender);
  static TFBank* BankOf(const TPanel& panel);
  SoundNode* SoundOf(const TPanel& panel) const;

  std::vector<OpenBank> openBanks_;  // BankList's items, in order
  std::string lastSaveFile_;         // the file chosen last in SaveDialog1 (not "Pwsend.Mid")
};

// Makes TFBank windows for the bank-window table, owned by the application; a released one goes
// when its messages are handled.
class TFBankFactory : public BankWindowFactory {
 public:
  BankWindow* CreateBankWindow() override;
  void ReleaseBankWindow(BankWindow* window) override;
};
