// Help, URLs and the clipboard through their services; a missing help file is reported.
#include "platform/classlib/dialogs/services.h"

#include <gtest/gtest.h>

#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/os/system.h"
#include "widget_test_support.h"

namespace {

// Sends help, link, beep and clipboard calls through replaceable services and checks what arrives.
// Some tests read the recorders behind Services(), others install nullptr to get the default
// service. SetBeepService also returns the service it replaces, which is how the beep test sees
// what was installed.
TEST(HelpTest, ContextTopicAndF1GoToTheHelpService) {
  Application->HelpFile = "/opt/pw/PW.HLP";
  HelpService().Jump("mBank");
  HelpService().Context(12);
  TForm* form = CreateForm<TForm>();
  form->SetHelpContext(7);
  auto* edit = CreateComponent<TEdit>(*form);
  edit->SetParent(form);
  ShowAt(*form, 0, 0);
  // The edit has no help context yet, so F1 falls back to the form's 7; once the edit has its own
  // 9, that one wins.
  Key(*edit, Qt::Key_F1);
  edit->SetHelpContext(9);
  Key(*edit, Qt::Key_F1);
  std::vector<HelpRequest> expected = {
      {HelpRequest::Topic, "/opt/pw/PW.HLP", 0, "mBank"},
      {HelpRequest::Context, "/opt/pw/PW.HLP", 12, {}},
      {HelpRequest::Context, "/opt/pw/PW.HLP", 7, {}},
      {HelpRequest::Context, "/opt/pw/PW.HLP", 9, {}},
  };
  EXPECT_EQ(Services().help->requests, expected);
}

TEST(HelpTest, AMissingHelpFileIsReportedNotACrash) {
  SetHelpService(nullptr);  // the desktop's
  Application->Title = "Patchwright";
  Application->HelpFile = "/nonexistent/PW.HLP";
  EXPECT_FALSE(HelpService().Context(3));
  ASSERT_EQ(Services().errorBoxes.size(), 1u);
  // Only the path is looked for, so the wording of the message may change.
  EXPECT_NE(Services().errorBoxes[0].first.find("/nonexistent/PW.HLP"), std::string::npos);
  EXPECT_EQ(Services().errorBoxes[0].second, "Patchwright");
}

TEST(UrlTest, ShellOpenGoesToTheUrlOpener) {
  EXPECT_GT(ShellExecute("open", "http://example.org/synths"), 32);
  // As on Windows, a result above 32 means success. Neither failing call reaches the opener, as
  // the list of opened URLs shows.
  EXPECT_LE(ShellExecute("print", "readme.txt"), 32);
  EXPECT_LE(ShellExecute("open", ""), 32);
  EXPECT_EQ(Services().openedUrls, (std::vector<std::string>{"http://example.org/synths"}));
}

TEST(BeepTest, StartingTheApplicationSoundsTheDesktopBeepButKeepsARecorder) {
  const BeepService before = SetBeepService(nullptr);
  {
    // Installs itself when constructed and restores the earlier service when the block ends, so
    // the block must close before the next check.
    BeepRecorder recorder;
    CreateForm<TForm>();
    MessageBeep(0x30);
    EXPECT_EQ(recorder.Beeps(), (std::vector<std::uint32_t>{0x30})) << "the recorder stays in place";
    DestroyApplicationForms();
  }
  // This call also leaves no beep service set, which the next CreateForm needs in order to install
  // one.
  EXPECT_FALSE(SetBeepService(nullptr)) << "the recorder put back the silent default";
  CreateForm<TForm>();
  const BeepService installed = SetBeepService(nullptr);
  ASSERT_TRUE(installed) << "the first form installs the desktop beep";
  installed(0);  // QApplication::beep on the offscreen platform: no crash, no output to check
  DestroyApplicationForms();
  SetBeepService(before);
}

TEST(ClipboardTest, TextStaysWindows1252) {
  SetClipboard(nullptr);  // the desktop's
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so a conversion
  // through the wrong table would show here.
  Clipboard().SetAsText("Caf\xE9 \x80");
  EXPECT_EQ(Clipboard().AsText(), "Caf\xE9 \x80");
}

}  // namespace
