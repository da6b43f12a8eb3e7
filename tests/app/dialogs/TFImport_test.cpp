// "Import": the file dialog follows the format chosen (by its place in the list), a file chosen
// with a format selected closes the dialog with "&Import", and without a format it waits.
#include "app/dialogs/TFImport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/controls/TCombobox2.h"
#include "app/dialogs/import_dialog_rules.h"
#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/os/stored_path.h"
#include "tests/core/common/temp_folder.h"
#include "widget_test_support.h"

namespace {

void AddFormat(TSET& type, const std::string& name, const std::string& extension, const std::string& folder) {
  auto format = std::make_unique<ImportFormat>();
  format->Name = name;
  format->Extension = extension;
  format->Folder = folder;
  type.ImportFormats.Add(std::move(format));
}

struct TFImportTest : ::testing::Test {
  void SetUp() override {
    type.Name = "Synth";
    AddFormat(type, "SysEx file", "syx", "/dumps/syx");
    AddFormat(type, "SYSEX FILE", "mid", "/dumps/mid");  // differs only in case: its own rules
    form = MakeForm<TFImport>(*Application);
    file = folder.File("bank.syx");
    std::ofstream(file) << "F0 F7";
  }
  void TearDown() override { DestroyApplicationForms(); }
  void Choose(const std::string& name) { Services().fileDialogs->Push(FileDialogAnswer{name, 1}); }

  TSET type{nullptr};
  TFImport* form = nullptr;
  TempFolder folder;
  std::string file;
};

TEST(ImportDialogRules, TheFileDialogFollowsTheFormat) {
  ImportFormat longer;
  longer.Extension = "syxx";
  longer.Folder = "C:\\DUMPS";
  struct Case {
    const ImportFormat* Format;
    ImportFileDialogSetup Expected;
  } cases[] = {
      {nullptr, {"", "All files (*.*)|*.*", "*", 1}},
      {&longer, {MapStoredPath("C:\\DUMPS"), "Import files (*.syx)|*.syx|All files (*.*)|*.*", "syx", 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ImportFileDialog(c.Format), c.Expected);
  EXPECT_FALSE(ImportRunEnabled("", "SysEx"));
  EXPECT_FALSE(ImportRunEnabled("a.syx", ""));
  EXPECT_TRUE(ImportRunEnabled("a.syx", "SysEx"));
}

TEST_F(TFImportTest, TheFirstFormatIsChosenAndAFileStartsTheImport) {
  form->OfferFormats(type);
  form->Show();
  form->FormActivate(form);
  EXPECT_EQ(form->format->ItemIndex(), 0);
  EXPECT_EQ(form->OpenDialog1->Filter, "Import files (*.syx)|*.syx|All files (*.*)|*.*");
  EXPECT_EQ(form->OpenDialog1->DefaultExt, "syx");
  EXPECT_EQ(form->OpenDialog1->InitialDir, "/dumps/syx");
  EXPECT_FALSE(form->Run->Enabled()) << "no file yet";

  Choose(file);
  form->chooseimportClick(form->Chooseimport);
  const FileDialogRequest& asked = Services().fileDialogs->requests.back();
  EXPECT_EQ(asked.title, "File to import ...");
  EXPECT_TRUE(asked.options.Contains(ofFileMustExist));
  EXPECT_EQ(form->ImportFile->Caption(), file);
  EXPECT_EQ(form->ModalResult(), TFImport::kRunResult) << "choosing the file starts the import";
  EXPECT_EQ(form->ChosenFormat(), type.ImportFormats.Objects(0));
}

TEST_F(TFImportTest, TwoFormatsNamedAlikeKeepTheirOwnRules) {
  form->OfferFormats(type);
  form->FormActivate(form);
  form->format->SetItemIndex(1);
  form->formatChange(form->format);
  EXPECT_EQ(form->OpenDialog1->DefaultExt, "mid");
  EXPECT_EQ(form->OpenDialog1->InitialDir, "/dumps/mid");
  EXPECT_EQ(form->ChosenFormat(), type.ImportFormats.Objects(1));

  // The choice and the file stay for the next use with the same type.
  form->ImportFile->SetCaption(file);
  form->OfferFormats(type);
  EXPECT_EQ(form->ChosenFormat(), type.ImportFormats.Objects(1));
  EXPECT_EQ(form->ChosenFile(), file);
}

TEST_F(TFImportTest, WithoutAFormatRunWaits) {
  TSET bare(nullptr);
  form->OfferFormats(bare);
  form->FormActivate(form);
  EXPECT_EQ(form->OpenDialog1->Filter, "All files (*.*)|*.*");
  Choose(file);
  form->chooseimportClick(form->Chooseimport);
  EXPECT_EQ(form->ImportFile->Caption(), file);
  EXPECT_FALSE(form->Run->Enabled());
  EXPECT_EQ(form->ModalResult(), mrNone) << "the dialog waits for a format";
  EXPECT_EQ(form->ChosenFormat(), nullptr);

  form->ExitClick(form->Exit);
  EXPECT_EQ(form->ModalResult(), mrCancel);
}

TEST_F(TFImportTest, Screenshot) {
  form->OfferFormats(type);
  form->ImportFile->SetCaption("/home/user/dumps/bank.syx");
  ShowAt(*form, 0, 0);
  form->FormActivate(form);
  EXPECT_EQ(form->ClientWidth(), 397);
  EXPECT_EQ(form->ClientHeight(), 135);
  EXPECT_EQ(form->Caption(), "Import");
  if (auto shot = SaveFormScreenshot(*form, "import_dialog")) std::printf("screenshot: %s\n", shot->c_str());
}

}  // namespace
