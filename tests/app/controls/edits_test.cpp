// THexaEdit and TNumEdit as the user types into them and leaves them.
#include <gtest/gtest.h>

#include "app/controls/THexaEdit.h"
#include "app/controls/TNumEdit.h"
#include "general_controls_support.h"
#include "platform/classlib/forms/application_forms.h"

namespace {

// The second edit is there so that a test can move the focus away from the first. The constructor
// shows the form before it calls SetFocus, so each test begins with the edit focused on a visible
// form.
template <class Edit>
struct EditForm {
  TForm* form = CreateForm<TForm>();
  Edit* edit = CreateComponent<Edit>(*form);
  TEdit* other = CreateComponent<TEdit>(*form);
  EditForm() {
    edit->SetParent(form);
    other->SetParent(form);
    other->SetTop(40);
    ShowAt(*form, 10, 10);
    edit->SetFocus();
  }
};

TEST(HexaEditTest, TypingWithAddressAndData) {
  EditForm<THexaEdit> f;
  f.edit->Witha = true;
  f.edit->Withd = true;
  std::string seen;
  On(f.edit->OnKeyPress, [&](TObject*, char& key) { seen += key ? key : '#'; });
  TypeText(*f.edit, "F0a0Dd");
  EXPECT_EQ(f.edit->Text(), "F0a0Dd");
  // The text already holds an a, and lower-case b is neither a flagged letter nor a digit, so both
  // are refused. The two upper-case A digits pass.
  TypeText(*f.edit, "abAA");
  EXPECT_EQ(f.edit->Text(), "F0a0DdAA");
  // OnKeyPress runs for every key; refused ones arrive as #0.
  EXPECT_EQ(seen, "F0a0Dd##AA");
  TypeChar(*f.edit, '\b');
  EXPECT_EQ(f.edit->Text(), "F0a0DdA");
}

// An odd number of digits gets a leading zero, so F04 becomes 0F04, unless a placeholder letter is
// allowed. The text is read inside OnExit as well as afterwards, because the handler must already
// see the padded form.
TEST(HexaEditTest, LeavingPadsBeforeOnExit) {
  struct Case {
    const char* text;
    bool withFlag;
    const char* atExit;
  } cases[] = {{"F04", false, "0F04"}, {"F0", false, "F0"}, {"", false, ""}, {"F04", true, "F04"}};
  for (const Case& c : cases) {
    EditForm<THexaEdit> f;
    f.edit->Withk = c.withFlag;
    f.edit->SetText(c.text);
    std::string seenByOnExit;
    On(f.edit->OnExit, [&](TObject*) { seenByOnExit = f.edit->Text(); });
    f.other->SetFocus();
    EXPECT_EQ(seenByOnExit, c.atExit) << c.text;
    EXPECT_EQ(f.edit->Text(), c.atExit) << c.text;
    DestroyApplicationForms();
  }
}

// The filter works on key presses alone: with no letter flag set, a pasted lower-case f, a blank
// and xyz all stay in the text.
TEST(HexaEditTest, PastedTextIsNotFiltered) {
  EditForm<THexaEdit> f;
  Services().clipboard->SetAsText("f0 xyz");
  f.edit->PasteFromClipboard();
  EXPECT_EQ(f.edit->Text(), "f0 xyz");
}

// The minus is accepted at any position, so 1-2 can be typed, but it is no number and reads as 0.
TEST(NumEditTest, TypingAndValue) {
  struct Case {
    bool withSign;
    const char* typed;
    const char* text;
    std::int32_t value;
  } cases[] = {
      {false, "-12", "12", 12}, {true, "1-2", "1-2", 0},    {true, "-", "-", 0},    {true, "-12", "-12", -12},
      {true, "", "", 0},        {false, "4a 7+", "47", 47}, {true, "12\b", "1", 1},
  };
  for (const Case& c : cases) {
    EditForm<TNumEdit> f;
    f.edit->WithSign = c.withSign;
    TypeText(*f.edit, c.typed);
    EXPECT_EQ(f.edit->Text(), c.text) << c.typed;
    EXPECT_EQ(f.edit->GetValue(), c.value) << c.typed;
    DestroyApplicationForms();
  }
}

TEST(NumEditTest, PastedTextReadsAsZero) {
  EditForm<TNumEdit> f;
  Services().clipboard->SetAsText("12 bars");
  f.edit->PasteFromClipboard();
  EXPECT_EQ(f.edit->Text(), "12 bars");
  EXPECT_EQ(f.edit->GetValue(), 0);
}

}  // namespace
