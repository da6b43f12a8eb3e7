#include "app/dialogs/TFImport.h"

#include "app/controls/TCombobox2.h"
#include "app/dialogs/import_dialog_rules.h"
#include "core/banktype/TSET.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/dialogs/file_dialogs.h"

TFImport* FImport = nullptr;

namespace {

constexpr int kHelpContext = 8;

}  // namespace

TFImport::TFImport(TComponent* owner) : TForm(owner) {
  SetName("FImport");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  SetClientWidth(397);
  SetClientHeight(135);
  SetCaption("Import");
  BuildControls();
  OnActivate = TNotifyEvent(this, &TFImport::FormActivate, "FormActivate");
  FImport = this;
}

TFImport::~TFImport() {
  if (FImport == this) FImport = nullptr;
}

void TFImport::BuildControls() {
  GroupBox2 = MakeControl<TGroupBox>(*this, *this, "GroupBox2", {8, 0, 241, 57});
  GroupBox2->SetCaption("Format");
  format = MakeControl<TCombobox2>(*this, *GroupBox2, "format", {8, 24, 225, 21});
  format->SetStyle(csDropDownList);
  format->OnChange = TNotifyEvent(this, &TFImport::formatChange, "formatChange");

  GroupBox1 = MakeControl<TGroupBox>(*this, *this, "GroupBox1", {8, 62, 385, 67});
  GroupBox1->SetCaption("File to import");
  Chooseimport = MakeControl<TButton>(*this, *GroupBox1, "Chooseimport", {296, 16, 81, 25});
  Chooseimport->SetCaption("&Choose ...");
  Chooseimport->SetDefault(true);
  Chooseimport->OnClick = TNotifyEvent(this, &TFImport::chooseimportClick, "chooseimportClick");
  ImportFile = MakeControl<TLabel>(*this, *GroupBox1, "ImportFile", {8, 48, 369, 13});
  ImportFile->SetCaption("");

  Run = MakeControl<TButton>(*this, *this, "Run", {256, 24, 66, 25});
  Run->SetCaption("&Import");
  Run->SetEnabled(false);
  Run->SetModalResult(kRunResult);
  Exit = MakeControl<TButton>(*this, *this, "Exit", {327, 24, 66, 25});
  Exit->SetCaption("&Exit");
  Exit->OnClick = TNotifyEvent(this, &TFImport::ExitClick, "ExitClick");

  OpenDialog1 = CreateComponent<TOpenDialog>(*this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->Title = "File to import ...";
  OpenDialog1->Filter = "All files (*.*)|*.*";
  OpenDialog1->DefaultExt = "*";
  OpenDialog1->Options.Include(ofHideReadOnly);
  OpenDialog1->Options.Include(ofExtensionDifferent);
  OpenDialog1->Options.Include(ofFileMustExist);
}

void TFImport::OfferFormats(TSET& bankType) {
  const int kept = &bankType == BankType ? format->ItemIndex() : -1;
  BankType = &bankType;
  format->Clear();
  for (int i = 0; i < bankType.ImportFormats.Count(); ++i)
    format->Items().Add(bankType.ImportFormats.Strings(i));
  if (kept >= 0 && kept < format->Items().Count()) format->SetItemIndex(kept);
}

ImportFormat* TFImport::ChosenFormat() const {
  const int index = format->ItemIndex();
  if (!BankType || index < 0 || index >= BankType->ImportFormats.Count()) return nullptr;
  return BankType->ImportFormats.Objects(index);
}

std::string TFImport::ChosenFile() const {
  return ImportFile->Caption();
}

void TFImport::EnableRun() {
  Run->SetEnabled(ImportRunEnabled(ImportFile->Caption(), format->Text()));
}

void TFImport::FormActivate(TObject*) {
  if (format->Items().Count() > 0 && format->ItemIndex() < 0) {
    format->SetItemIndex(0);
    formatChange(format);
  }
  EnableRun();
}

void TFImport::formatChange(TObject*) {
  EnableRun();
  const ImportFileDialogSetup setup = ImportFileDialog(ChosenFormat());
  OpenDialog1->InitialDir = setup.InitialDir;
  OpenDialog1->Filter = setup.Filter;
  OpenDialog1->DefaultExt = setup.DefaultExt;
  OpenDialog1->FilterIndex = setup.FilterIndex;
}

void TFImport::chooseimportClick(TObject*) {
  if (!OpenDialog1->Execute()) return;
  ImportFile->SetCaption(OpenDialog1->FileName);
  EnableRun();
  if (Run->Enabled()) Run->Click();
}

void TFImport::ExitClick(TObject*) {
  SetModalResult(mrCancel);
}
