// A bank window that is a form: the two halves of the core's bank window fit a TForm without
// hiding any of its members, and such windows go through a snapshot and the deferred release.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/bankfile/snapshot.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/forms/application_forms.h"
#include "tests/core/bankfile/bank_test_support.h"
#include "widget_test_support.h"

namespace {

// Shaped like the program's bank window: the bank name, the header panel's state and the place
// live in the form.
class FormBank : public TForm, public BankWindow {
 public:
  explicit FormBank(TComponent* owner) : TForm(owner) { SetBorderStyle(bsSingle); }

  std::string BankName() const override { return name_; }
  void SetBankName(const std::string& name) override {
    name_ = name;
    UpdateCaption();
  }
  bool NamesVisible() const override { return names_; }
  void SetNamesVisible(bool visible) override { names_ = visible; }
  std::int16_t WindowLeft() const override { return static_cast<std::int16_t>(Left()); }
  std::int16_t WindowTop() const override { return static_cast<std::int16_t>(Top()); }
  void MoveWindow(std::int16_t left, std::int16_t top) override { SetBounds(left, top, Width(), Height()); }
  bool WindowMinimized() const override { return WindowState() == wsMinimized; }
  void SetWindowMinimized(bool minimized) override { SetWindowState(minimized ? wsMinimized : wsNormal); }
  bool WindowShown() const override { return Visible(); }
  void ShowWindow() override { Show(); }
  std::string WindowCaption() const override { return Caption(); }
  void SynthNameDropDown() override {}
  void Reset() override { ++resets; }
  void Sounds1Click() override { SetNamesVisible(false); }
  void ScrollBar1Scroll(std::int16_t position) override { FirstShown = position; }
  void EditSound(SoundNode*, EditionWindow*) override {}

  int resets = 0;

 protected:
  void ShowCaption(const std::string& caption) override { SetCaption(caption); }
  void ShowBankType(const TSET&) override {}
  void ShowNoBankType() override {}
  void ShowKeptBankType() override {}
  void KeepOpen() override { SetWindowState(wsNormal); }
  void ClearForClose() override {}

 private:
  std::string name_;
  bool names_ = true;
};

class FormBankFactory : public BankWindowFactory {
 public:
  BankWindow* CreateBankWindow() override { return MakeForm<FormBank>(*Application); }
  void ReleaseBankWindow(BankWindow* window) override {
    auto* form = dynamic_cast<FormBank*>(window);
    form->Hide();
    form->Release();
  }
};

class BankWindowForm : public banktest::BankTypesFixture {
 protected:
  void SetUp() override {
    BankTypesFixture::SetUp();
    previous_ = SetBankWindowFactory(std::make_unique<FormBankFactory>());
  }
  void TearDown() override {
    SetBankWindowFactory(std::move(previous_));
    DestroyApplicationForms();
    BankTypesFixture::TearDown();
  }
  std::unique_ptr<BankWindowFactory> previous_;
  banktest::TempFolder folder;
};

TEST_F(BankWindowForm, ASnapshotComesBackIntoForms) {
  BankWindow* first = OpenBank(Synth8, "Forms");
  first->SetFileName("/Banks/Forms.BNK");
  first->MoveWindow(120, 80);
  first->SetNamesVisible(false);
  first->SoundList->Empty = 0;
  SetSoundName(*first->SoundList, "Pad");
  first->Modified = 1;
  BankWindow* second = OpenBank(MyLib, "Library");
  second->MoveWindow(300, 90);
  const std::string path = folder.File("forms.snp");
  SaveSnapshot(path);

  Confirm->Answer = ConfirmDialog::kConfirmResult;
  TGuarded<FormBank> closed = dynamic_cast<FormBank*>(first);
  ASSERT_TRUE(CloseBankWindow(first));
  ASSERT_TRUE(CloseBankWindow(second));
  EXPECT_TRUE(closed) << "released after the event, not at once";
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closed);

  LoadSnapshot(path);
  auto* restored = dynamic_cast<FormBank*>(BankWindowTable[1]);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->Caption(), "Forms - /banks/forms.bnk");
  EXPECT_EQ(restored->Left(), 120);
  EXPECT_EQ(restored->Top(), 80);
  EXPECT_TRUE(restored->Visible());
  EXPECT_FALSE(restored->NamesVisible());
  EXPECT_EQ(restored->Modified, 1);
  EXPECT_EQ(GetSoundName(*restored->SoundList), "Pad ");
  EXPECT_GT(restored->resets, 0) << "the restore lays the window out";
  auto* library = dynamic_cast<FormBank*>(BankWindowTable[2]);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->BankType, MyLib);
  EXPECT_EQ(library->Left(), 300);
}

}  // namespace
