#include "app/dialogs/TFDir.h"

#include "app/dialogs/folder_choice.h"
#include "core/common/confirm.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TDirectoryListBox.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/make_control.h"

TFDir::TFDir(TComponent* owner) : TForm(owner) {
  SetName("FDir");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetClientWidth(371);
  SetClientHeight(191);
  SetCaption("Directory selection");
  BuildControls();
  OnShow = TNotifyEvent(this, &TFDir::FormShow, "FormShow");
}

void TFDir::BuildControls() {
  Files = MakeControl<TLabel>(*this, *this, "Files", {8, 8, 249, 16});
  Files->SetAutoSize(false);
  DirectoryListBox = MakeControl<TDirectoryListBox>(*this, *this, "DirectoryListBox", {8, 28, 249, 121});
  DirectoryListBox->OnChange = TNotifyEvent(this, &TFDir::DirectoryListBoxChange, "DirectoryListBoxChange");
  DriveComboBox = MakeControl<TComboBox>(*this, *this, "DriveComboBox", {8, 160, 249, 21});
  DriveComboBox->SetStyle(csDropDownList);
  DriveComboBox->OnChange = TNotifyEvent(this, &TFDir::DriveComboBoxChange, "DriveComboBoxChange");

  MakeControl<TLabel>(*this, *this, "Label1", {264, 8, 0, 0})->SetCaption("Sub-directory : ");
  NewSub = MakeControl<TEdit>(*this, *this, "NewSub", {264, 26, 99, 21});
  NewSub->OnChange = TNotifyEvent(this, &TFDir::NewSubChange, "NewSubChange");
  New = MakeControl<TButton>(*this, *this, "New", {264, 54, 99, 25});
  New->SetCaption("&Create");
  New->SetEnabled(false);
  New->OnClick = TNotifyEvent(this, &TFDir::NewClick, "NewClick");
  Ok = MakeControl<TButton>(*this, *this, "Ok", {264, 124, 99, 25});
  Ok->SetCaption("Ok");
  Ok->SetDefault(true);
  Ok->SetModalResult(mrOk);
  Exit = MakeControl<TButton>(*this, *this, "Exit", {264, 156, 99, 25});
  Exit->SetCaption("&Cancel");
  Exit->SetCancel(true);
  Exit->SetModalResult(mrCancel);
}

void TFDir::FormShow(TObject*) {
  const int drive = DriveComboBox->ItemIndex();
  DriveComboBox->Items().Clear();
  for (const std::string& folder : DriveFolders()) DriveComboBox->Items().Add(folder);
  DriveComboBox->SetItemIndex(drive >= 0 && drive < DriveComboBox->Items().Count() ? drive : 0);
  DirectoryListBox->SetDirectory(DirectoryListBox->Directory().empty() ? DriveComboBox->Text()
                                                                       : DirectoryListBox->Directory());
}

void TFDir::DirectoryListBoxChange(TObject*) {
  Files->SetCaption(DirectoryListBox->Directory());
}

void TFDir::DriveComboBoxChange(TObject*) {
  DirectoryListBox->SetDirectory(DriveComboBox->Text());
}

void TFDir::NewSubChange(TObject*) {
  New->SetEnabled(!NewSub->Text().empty());
}

void TFDir::NewClick(TObject*) {
  const std::string folder = DirectoryListBox->Directory();
  if (!MakeSubFolder(folder, NewSub->Text())) {
    ShowConfirm("Error", "Unable to create directory", false, "Ok");
    return;
  }
  DirectoryListBox->SetDirectory(JoinFolder(folder, NewSub->Text()));
}
