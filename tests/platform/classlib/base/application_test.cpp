#include "platform/classlib/base/application.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/classlib/base/exceptions.h"
#include "platform/os/messages.h"

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto box = std::make_unique<RecordingErrorBox>();
    boxes = box.get();
    SetErrorBox(std::move(box));
    Application->Title = "Patchwright";
    Application->OnException = nullptr;
  }
  void TearDown() override { SetErrorBox(nullptr); }
  RecordingErrorBox* boxes = nullptr;
};

}  // namespace

TEST(ErrorBoxText, AddsAFullStopUnlessTheTextAlreadyEndsInOne) {
  struct Case {
    const char* message;
    const char* text;
  };
  const Case cases[] = {{"Disk full", "Disk full."}, {"Disk full.", "Disk full."}, {"Why?", "Why?."},
                        {"Done!", "Done!"},          {"(none)", "(none)"},         {"", ""},
                        {"Caf\xE9", "Caf\xE9."}};
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

TEST_F(ApplicationTest, ShowExceptionUsesTheTitleAsCaption) {
  Application->ShowException(ERangeError("Range check error"));
  ASSERT_EQ(boxes->Boxes.size(), 1u);
  EXPECT_EQ(boxes->Boxes[0].first, "Range check error.");
  EXPECT_EQ(boxes->Boxes[0].second, "Patchwright");
}

TEST_F(ApplicationTest, RunningOutOfMemoryIsSaidInWords) {
  try {
    throw std::bad_alloc();
  } catch (...) {
    Application->HandleException();
  }
  ASSERT_EQ(boxes->Boxes.size(), 1u);
  EXPECT_EQ(boxes->Boxes[0].first, "Out of memory.");
}

TEST_F(ApplicationTest, HandleExceptionPrefersOnException) {
  try {
    throw EConvertError("bad number");
  } catch (...) {
    Application->HandleException();
  }
  ASSERT_EQ(boxes->Boxes.size(), 1u);
  EXPECT_EQ(boxes->Boxes[0].first, "bad number.");

  std::string seen;
  Application->OnException = TExceptionEvent([&](TObject*, const std::exception& e) { seen = e.what(); });
  try {
    throw std::runtime_error("handled elsewhere");
  } catch (...) {
    Application->HandleException();
  }
  EXPECT_EQ(seen, "handled elsewhere");
  EXPECT_EQ(boxes->Boxes.size(), 1u);
}

TEST_F(ApplicationTest, ExceptionInPostedMessageHandlerReachesTheErrorBox) {
  HWND w = AllocateHWnd([](TMessage&) { throw EOutOfMemory("Out of memory"); });
  ASSERT_TRUE(PostMessage(w, WM_USER, 0, 0));
  DispatchPostedMessages();
  DeallocateHWnd(w);
  ASSERT_EQ(boxes->Boxes.size(), 1u);
  EXPECT_EQ(boxes->Boxes[0].first, "Out of memory.");
  EXPECT_EQ(boxes->Boxes[0].second, "Patchwright");
}

TEST(TApplication, ExeNameIsTheRunningProgram) {
  EXPECT_NE(Application->ExeName().find("application_test"), std::string::npos) << Application->ExeName();
}
