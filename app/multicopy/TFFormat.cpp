#include "app/multicopy/TFFormat.h"

#include "app/controls/TCombobox2.h"
#include "app/multicopy/format_choices.h"
#include "core/banktype/TSLIST.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/make_control.h"

TFFormat::TFFormat(TComponent* owner) : TForm(owner) {
  SetName("FFormat");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetHelpContext(1);
  SetClientWidth(337);
  SetClientHeight(107);
  SetCaption("Format");
  BuildControls();
  OnActivate = TNotifyEvent(this, &TFFormat::FormActivate, "FormActivate");
}

void TFFormat::BuildControls() {
  Label1 = MakeControl<TLabel>(*this, *this, "Label1", {8, 8, 0, 0});
  Label1->SetCaption("Select format for importation of :");
  FileName = MakeControl<TLabel>(*this, *this, "FileName", {8, 24, 0, 0});
  FileName->Font().SetStyle({fsBold});
  FList = MakeControl<TCombobox2>(*this, *this, "FList", {8, 44, 321, 21});
  FList->SetStyle(csDropDownList);

  Confirm = MakeControl<TButton>(*this, *this, "Confirm", {8, 74, 97, 25});
  Confirm->SetCaption("&Confirm");
  Confirm->SetDefault(true);
  Confirm->SetModalResult(mrOk);
  Confirm->OnClick = TNotifyEvent(this, &TFFormat::ConfirmClick, "ConfirmClick");
  Cancel = MakeControl<TButton>(*this, *this, "Cancel", {176, 74, 153, 25});
  Cancel->SetCaption("&Do not keep this file");
  Cancel->SetCancel(true);
  Cancel->SetModalResult(mrCancel);
}

void TFFormat::FormActivate(TObject*) {
  const int previous = FList->ItemIndex();
  FList->Items().Clear();
  formats_.clear();
  if (BankTypes) {
    for (const FormatChoice& choice : FormatChoices(*BankTypes)) {
      FList->Items().Add(choice.Text);
      formats_.push_back(choice.Format);
    }
  }
  FList->SetItemIndex(KeptFormatIndex(previous, FList->Items().Count()));
}

void TFFormat::ConfirmClick(TObject*) {
  const int index = FList->ItemIndex();
  ChosenFormat = index >= 0 && index < static_cast<int>(formats_.size())
                     ? formats_[static_cast<std::size_t>(index)]
                     : nullptr;
}
