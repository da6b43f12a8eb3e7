// The quadratic mixture window: its lists filled from the edited sound's bank at activation, the
// weights a click sets, the mixture written through Update into the live sound only, and the
// pictures of the circle and the pointer.
#include "edition/tools/TFQuad.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/controls/TCombobox2.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TPaintBox.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/os/messages.h"
#include "tests/core/banktype/fake_edition_window.h"
#include "tests/edition/edition_test_support.h"
#include "tests/edition/tools/mixture_bank.h"
#include "widget_test_support.h"

namespace {

// An edition window that counts the refreshes a mixture asks of it.
class CountingEditor : public FakeEditionWindow {
 public:
  void RefreshControls() override { ++Refreshes; }
  int Refreshes = 0;
};

// The same as a form, so the mixture window can tell when it is destroyed.
class FormEditor : public TForm, public CountingEditor {
 public:
  explicit FormEditor(TComponent* owner) : TForm(owner) {}
};

std::vector<std::string> Items(TCombobox2& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Items().Count(); ++i) items.push_back(list.Items().Strings(i));
  return items;
}

class QuadWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    quad = CreateForm<TFQuad>();
    other = CreateForm<TForm>();
    edited = m.FillNamed(0, 99, std::string("\x01\x7F\xE9z", 4));
    m.FillNamed(1, 10, "Ten ");
    m.FillNamed(2, 20, "Twen");
    m.FillNamed(3, 30, "Thir");
    m.FillNamed(4, 40, "Fort");
    m.Bank->Modified = 0;
    editor.Owner = m.Bank;
    editor.Bound = edited;
    quad->SetEditor(&editor);
  }
  void TearDown() override { BankTypes.reset(); }

  // Activation as a click on the window gives it, after another window was active.
  void ActivateQuad() {
    Activate(*other);
    Activate(*quad);
  }
  void Choose(TCombobox2& list, int index) {
    list.SetItemIndex(index);
    list.OnChange(&list);
  }
  // The four sources of the 10/20/30/40 case.
  void ChooseTenToForty() {
    Choose(*quad->nLeft, 1);
    Choose(*quad->nTop, 2);
    Choose(*quad->nRight, 3);
    Choose(*quad->nBottom, 4);
  }
  void ExpectNothingToMix(const char* what) {
    for (TCombobox2* list : {quad->nLeft, quad->nTop, quad->nRight, quad->nBottom})
      EXPECT_EQ(list->Items().Count(), 0) << what;
    EXPECT_FALSE(quad->Update->Visible()) << what;
    EXPECT_EQ(quad->TopData, nullptr) << what;
    EXPECT_EQ(quad->Busy, 0) << what;
  }

  MixtureBank m;
  CountingEditor editor;
  SoundNode* edited = nullptr;
  TFQuad* quad = nullptr;
  TForm* other = nullptr;
};

TEST_F(QuadWindowTest, TheDesignsControlsAndEvenWeights) {
  EXPECT_EQ(FQuad, quad);
  EXPECT_EQ(quad->Caption(), "Quadratic mixture");
  EXPECT_EQ(quad->ClientWidth(), 344);
  EXPECT_EQ(quad->ClientHeight(), 351);
  EXPECT_EQ(quad->Busy, 0);
  struct Place {
    TControl* control;
    int left, top;
  } places[] = {{quad->nLeft, 8, 8},      {quad->nTop, 232, 8},    {quad->nRight, 232, 288},
                {quad->nBottom, 8, 288},  {quad->pLeft, 8, 32},    {quad->pTop, 304, 32},
                {quad->pRight, 304, 272}, {quad->pBottom, 8, 272}, {quad->Circle, 48, 32},
                {quad->Update, 8, 320}};
  for (const Place& p : places) {
    EXPECT_EQ(p.control->Left(), p.left) << p.control->Name();
    EXPECT_EQ(p.control->Top(), p.top) << p.control->Name();
  }
  EXPECT_EQ(quad->Circle->Width(), 249);
  EXPECT_EQ(quad->Pointeur->Width(), 9);
  EXPECT_TRUE(quad->Update->Default());
  EXPECT_EQ(quad->BitBtn1->Caption(), "&Hide");
  EXPECT_TRUE(quad->BitBtn1->Cancel());
  for (TLabel* weight : {quad->pLeft, quad->pTop, quad->pRight, quad->pBottom}) {
    EXPECT_EQ(weight->Tag, 2500);
    EXPECT_EQ(weight->Caption(), "25,00%");
  }
}

TEST_F(QuadWindowTest, ActivationListsTheBanksFilledSoundsOfTheEditedType) {
  m.Fill(5, Bytes(8, 5), m.Other);
  ActivateQuad();
  const std::vector<std::string> names{std::string("\x01\x7F\xE9z", 4), "Ten ", "Twen", "Thir", "Fort"};
  for (TCombobox2* list : {quad->nLeft, quad->nTop, quad->nRight, quad->nBottom}) {
    // The name shows raw codes below 32 as blanks.
    std::vector<std::string> expected = names;
    expected[0][0] = ' ';
    EXPECT_EQ(Items(*list), expected) << list->Name();
    EXPECT_EQ(list->ItemIndex(), 0) << list->Name();
  }
  EXPECT_TRUE(quad->Update->Visible());
  EXPECT_EQ(quad->Update->Caption(), std::string("Update  \x7F\xE9z"));
  EXPECT_EQ(quad->LeftData, edited);
  EXPECT_EQ(quad->BottomData, edited);

  // Each list keeps its entry at the next activation while the entry is still there.
  ChooseTenToForty();
  m.Slot(4)->Empty = 1;
  ActivateQuad();
  EXPECT_EQ(quad->nLeft->ItemIndex(), 1);
  EXPECT_EQ(quad->nRight->ItemIndex(), 3);
  EXPECT_EQ(quad->nBottom->ItemIndex(), 0) << "entry 4 went: the first entry";
  EXPECT_EQ(quad->RightData, m.Slot(3));
  EXPECT_EQ(quad->BottomData, edited);
}

TEST_F(QuadWindowTest, WithoutALiveEditedSoundThereIsNothingToMix) {
  struct Case {
    const char* what;
    void (*change)(QuadWindowTest&);
  } cases[] = {
      {"no editor", [](QuadWindowTest& t) { t.quad->SetEditor(nullptr); }},
      {"an unbound editor", [](QuadWindowTest& t) { t.editor.Bound = nullptr; }},
      {"a bank that is not open", [](QuadWindowTest&) { BankWindowTable.Clear(); }},
      {"an empty edited slot", [](QuadWindowTest& t) { t.edited->Empty = 1; }},
  };
  for (const Case& c : cases) {
    ActivateQuad();
    ASSERT_TRUE(quad->Update->Visible()) << c.what;
    c.change(*this);
    ActivateQuad();
    ExpectNothingToMix(c.what);
    quad->SetEditor(&editor);
    editor.Bound = edited;
    BankWindowTable[1] = m.Bank;
    edited->Empty = 0;
  }
}

TEST_F(QuadWindowTest, AClickInTheCircleSetsTheWeightsAndMovesThePointer) {
  struct Case {
    int x, y;
    std::int32_t left, top, right, bottom;
  } cases[] = {
      {0, 0, 5000, 2500, 0, 2500},         // the top-left corner
      {100, 149, 2500, 2008, 2500, 2992},  // X + Y = width: left and right even
      {60, 60, 3795, 2500, 1205, 2500},    // X = Y: top and bottom even
  };
  for (const Case& c : cases) {
    SendMouse(*quad->Circle, QEvent::MouseButtonPress, {c.x, c.y}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*quad->Circle, QEvent::MouseButtonRelease, {c.x, c.y}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(quad->Weights(), (MixWeights{c.left, c.top, c.right, c.bottom})) << c.x << "," << c.y;
    EXPECT_EQ(quad->pLeft->Caption(), FormatPercent(c.left));
    EXPECT_EQ(quad->pBottom->Caption(), FormatPercent(c.bottom));
    EXPECT_EQ(quad->Pointeur->Left(), 48 + c.x - 4);
    EXPECT_EQ(quad->Pointeur->Top(), 32 + c.y - 4);
  }
  EXPECT_EQ(quad->pRight->Caption(), "12,05%");
}

TEST_F(QuadWindowTest, UpdateMixesTenTwentyThirtyFortyIntoTwentyFive) {
  ActivateQuad();
  ChooseTenToForty();
  quad->Update->Click();
  EXPECT_EQ(edited->Data, (Bytes{25, 25, 0x01, 0x7F, 0xE9, 'z', 25, 25})) << "the raw name bytes stay";
  EXPECT_EQ(m.Bank->Modified, 1);
  EXPECT_EQ(editor.Refreshes, 1);
  EXPECT_EQ(quad->Busy, 0);
  // A click while a mixture runs starts none.
  quad->Busy = 1;
  quad->Update->Click();
  EXPECT_EQ(editor.Refreshes, 1);
}

TEST_F(QuadWindowTest, TheSourcesAreReadAtUpdateAndTheSoundMayBeItsOwn) {
  ActivateQuad();
  ChooseTenToForty();
  Choose(*quad->nLeft, 0);  // the edited sound itself
  // Changed after activation: Update takes the data as it is now.
  m.FillNamed(2, 60, "Twen");
  quad->Update->Click();
  // (99 + 60 + 30 + 40) / 4 = 57.25
  EXPECT_EQ(edited->Data, (Bytes{57, 57, 0x01, 0x7F, 0xE9, 'z', 57, 57}));
}

TEST_F(QuadWindowTest, ASourceThatWentEmptyStopsTheMixture) {
  ActivateQuad();
  ChooseTenToForty();
  m.Slot(3)->Empty = 1;
  quad->Update->Click();
  EXPECT_EQ(edited->Data[0], 99);
  EXPECT_EQ(m.Bank->Modified, 0);
  EXPECT_EQ(editor.Refreshes, 0);
  ExpectNothingToMix("a source emptied");
}

// The bank goes while the window is open: closed with its editors unbound, or with an editor that
// still points at it. Update then reads nothing of the freed bank (the ASan build checks it).
TEST_F(QuadWindowTest, TheBankClosedWhileTheWindowIsOpen) {
  for (bool registered : {true, false}) {
    SCOPED_TRACE(registered ? "editor unbound by the bank" : "editor left pointing at it");
    MixtureBank bank;
    SoundNode* sound = bank.FillNamed(0, 99, "Edit");
    bank.FillNamed(1, 10, "Ten ");
    bank.RegisterTypes();
    if (registered) {
      EditionLayout layout;
      layout.Window = &editor;
      bank.Type->EditionWindows.Items.push_back(std::move(layout));
    }
    editor.Owner = bank.Bank;
    editor.Bound = sound;
    ActivateQuad();
    ASSERT_TRUE(quad->Update->Visible());
    ASSERT_TRUE(CloseBankWindow(bank.Bank));
    DispatchPostedMessages();  // the window and its sounds are freed
    EXPECT_EQ(editor.Owner, registered ? nullptr : bank.Bank);
    quad->Update->Click();
    ExpectNothingToMix("after the close");
    BankTypes.reset();
  }
}

TEST_F(QuadWindowTest, AnEditorDestroyedLeavesNothingToMix) {
  auto form = std::make_unique<FormEditor>(nullptr);
  CountingEditor& asEditor = *form;
  asEditor.Owner = m.Bank;
  asEditor.Bound = edited;
  quad->SetEditor(form.get());
  ActivateQuad();
  ASSERT_TRUE(quad->Update->Visible());
  form.reset();
  quad->Update->Click();
  EXPECT_EQ(edited->Data[0], 99);
  ExpectNothingToMix("the editor destroyed");
}

TEST_F(QuadWindowTest, CirclePaintDrawsItsFigureAndThePointerItsMark) {
  ShowAt(*quad, 40, 40);
  const TColor face = ColorToRGB(clBtnFace);
  struct Case {
    const char* what;
    int x, y;
    TColor colour;
  } cases[] = {
      {"inside the circle", 60, 100, clAqua},
      {"outside the circle, inside the frame", 3, 60, face},
      {"the frame over the ellipse's left end", 0, 124, clAqua},
      {"the frame's right edge", 247, 60, clAqua},
      {"past the frame", 248, 60, face},
      {"the diagonal from the top left", 10, 10, clBlue},
      {"the diagonal from the top right", 238, 10, clBlue},
      {"the cross's left end", 121, 124, clBlue},
      {"the cross's right end is left out", 128, 124, clAqua},
      {"the cross's last pixel", 127, 124, clBlue},
      {"the cross's top end", 124, 121, clBlue},
      {"the cross's bottom end is left out", 124, 128, clAqua},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelOf(*quad->Circle, c.x, c.y), c.colour) << c.what;
  // The ellipse's outline, somewhere on the way down from the frame at x = 186.
  int firstBlue = -1;
  for (int y = 1; y < 60 && firstBlue < 0; ++y)
    if (PixelOf(*quad->Circle, 186, y) == clBlue) firstBlue = y;
  EXPECT_GE(firstBlue, 12);
  EXPECT_LE(firstBlue, 20);

  // The pointer lies over the circle on the window's picture.
  const QRgb centre = GrabForm(*quad).pixel(quad->Pointeur->Left() + 2, quad->Pointeur->Top() + 3);
  EXPECT_EQ(centre, qRgb(255, 0, 0));
  EXPECT_EQ(PixelOf(*quad->Pointeur, 4, 4), clBlack);
  EXPECT_EQ(PixelOf(*quad->Pointeur, 2, 3), clRed);
  EXPECT_EQ(PixelOf(*quad->Pointeur, 4, 1), clBlack);
}

TEST_F(QuadWindowTest, Screenshot) {
  m.FillNamed(0, 99, "Pad ");
  ActivateQuad();
  SendMouse(*quad->Circle, QEvent::MouseButtonPress, {70, 90}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*quad->Circle, QEvent::MouseButtonRelease, {70, 90}, Qt::LeftButton, Qt::NoButton);
  ChooseTenToForty();
  ShowAt(*quad, 40, 40);
  if (auto path = SaveFormScreenshot(*quad, "quadratic_mixture"))
    std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
