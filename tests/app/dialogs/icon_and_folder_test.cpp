// The built-in icon chooser and the folder chooser, which nothing shows: their handlers directly.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/dialogs/TFDir.h"
#include "app/dialogs/TFIcon.h"
#include "app/dialogs/folder_choice.h"
#include "app/menu/TFMenu.h"
#include "core/banktype/TSET.h"
#include "core/common/confirm.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TDirectoryListBox.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/os/files.h"
#include "platform/os/stored_path.h"
#include "tests/platform/os/os_test_folder.h"
#include "widget_test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(IconChooserTest, TwelveIconsInTwoRows) {
  auto* form = CreateForm<TFIcon>();
  EXPECT_EQ(form->Caption(), "Choose built-in icon");
  EXPECT_EQ(form->ClientWidth(), 248);
  EXPECT_EQ(form->ClientHeight(), 85);
  EXPECT_EQ(form->Icon[0]->Name(), "Icon00");
  EXPECT_EQ(form->Icon[11]->Name(), "Icon11");
  EXPECT_EQ(form->Icon[4]->Top(), form->Icon[11]->Top()) << "Icon11 ends the upper row";
  EXPECT_GT(form->Icon[11]->Left(), form->Icon[4]->Left());
  EXPECT_EQ(form->Icon[5]->Left(), form->Icon[0]->Left());
  EXPECT_GT(form->Icon[5]->Top(), form->Icon[0]->Top());
  for (TImage* image : form->Icon) {
    EXPECT_EQ(image->Width(), 32);
    EXPECT_FALSE(image->Picture().Icon().Empty());
  }
}

TEST(IconChooserTest, AClickGivesTheIconToTheLastBankType) {
  auto* menu = CreateForm<TFMenu>();
  auto* form = CreateForm<TFIcon>();
  TSET type(nullptr);
  form->Show();
  form->Icon00Click(form->Icon[7]);
  EXPECT_EQ(type.IconText, "") << "no last bank type: nothing changes";
  EXPECT_FALSE(form->Visible());

  menu->SetLastBankType(&type);
  form->Show();
  form->Icon00Click(form->Icon[7]);
  EXPECT_EQ(type.IconText, "*** Icon07");
  ASSERT_NE(type.IconImage, nullptr);
  EXPECT_EQ(type.IconImage->Width(), 32);
  EXPECT_FALSE(form->Visible());
  menu->SetLastBankType(nullptr);
}

class FolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_.File("banks/dx7"));
    fs::create_directories(folder_.File("banks/d50"));
    folder_.Write("banks/readme.txt", "not a folder");
    SetStoredPathRootForTests(folder_.Path());
  }
  void TearDown() override { SetStoredPathRootForTests(std::nullopt); }
  TestFolder folder_;
};

TEST_F(FolderFixture, ShowingListsTheDrivesAndTheFolders) {
  const std::vector<std::string> drives = DriveFolders();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), folder_.Path()) << "where \"C:\\\" and \"\\\" paths lie";

  auto* form = CreateForm<TFDir>();
  form->Show();
  EXPECT_EQ(form->DriveComboBox->Text(), folder_.Path());
  EXPECT_EQ(form->Files->Caption(), folder_.Path());
  form->DirectoryListBox->SetDirectory(folder_.File("banks"));
  const TStrings& items = form->DirectoryListBox->Items();
  ASSERT_EQ(items.Count(), 3);
  EXPECT_EQ(items.Strings(0), "..");
  EXPECT_EQ(items.Strings(1), "d50");
  EXPECT_EQ(items.Strings(2), "dx7");
  EXPECT_EQ(form->Files->Caption(), folder_.File("banks"));
  form->DirectoryListBox->SetItemIndex(0);
  form->DirectoryListBox->DblClick();
  EXPECT_EQ(form->DirectoryListBox->Directory(), folder_.Path());
}

TEST_F(FolderFixture, CreateMakesTheSubFolderAndMovesIntoIt) {
  auto previous = SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
  auto* form = CreateForm<TFDir>();
  form->Show();
  form->DirectoryListBox->SetDirectory(folder_.File("banks"));
  EXPECT_FALSE(form->New->Enabled());
  form->NewSub->SetText("m1");
  EXPECT_TRUE(form->New->Enabled());
  form->NewClick(form->New);
  EXPECT_TRUE(fs::is_directory(folder_.File("banks/m1")));
  EXPECT_EQ(form->DirectoryListBox->Directory(), folder_.File("banks/m1"));

  struct Case {
    const char* folder;
    const char* name;
  };
  for (const Case& c : {Case{"banks", "dx7"}, Case{"banks", "../../escape"}, Case{"banks", ".."},
                        Case{"banks/readme.txt", "x"}}) {
    SCOPED_TRACE(c.name);
    form->DirectoryListBox->SetDirectory(folder_.File(c.folder));
    form->NewSub->SetText(c.name);
    auto& confirm = dynamic_cast<RecordingConfirmDialog&>(CurrentConfirmDialog());
    confirm.Requests.clear();
    form->NewClick(form->New);
    ASSERT_EQ(confirm.Requests.size(), 1u);
    EXPECT_EQ(confirm.Requests[0].Caption, "Error");
    EXPECT_EQ(confirm.Requests[0].Message, "Unable to create directory");
    EXPECT_EQ(form->DirectoryListBox->Directory(), folder_.File(c.folder)) << "the list stays";
  }
  EXPECT_FALSE(fs::exists(fs::path(folder_.Path()).parent_path() / "escape"));
  SetConfirmDialog(std::move(previous));
}

}  // namespace
