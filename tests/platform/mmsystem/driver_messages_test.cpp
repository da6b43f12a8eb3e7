// Driver messages reach the listener on the GUI thread, in the order reported, from any thread;
// a failing listener stays inside.
#include "platform/mmsystem/driver_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class Recorder : public DriverMessageListener {
 public:
  explicit Recorder(std::vector<std::string>& heard) : heard_(heard) {}
  void Heard(const std::string& text) override {
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()) << text;
    heard_.push_back(text);
  }

 private:
  std::vector<std::string>& heard_;
};

class Throwing : public DriverMessageListener {
 public:
  void Heard(const std::string&) override { throw std::runtime_error("listener failed"); }
};

class DriverMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = SetDriverMessageListener(std::make_unique<Recorder>(heard)); }
  void TearDown() override { SetDriverMessageListener(std::move(previous_)); }

  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication app_{argc_, argv_};
  std::vector<std::string> heard;
  std::unique_ptr<DriverMessageListener> previous_;
};

TEST_F(DriverMessagesTest, OnTheGuiThreadTheListenerHearsAtOnce) {
  ReportDriverMessage("RtMidi: port gone");
  EXPECT_EQ(heard, std::vector<std::string>{"RtMidi: port gone"});
}

TEST_F(DriverMessagesTest, FromABackendThreadTheMessagesWaitForTheEventLoopInOrder) {
  std::thread backend([] {
    for (const char* text : {"first", "second", "third"}) ReportDriverMessage(text);
  });
  backend.join();
  EXPECT_TRUE(heard.empty()) << "never heard on the backend thread";
  QCoreApplication::processEvents();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(DriverMessagesTest, WithoutAListenerOrWithAFailingOneNothingEscapes) {
  SetDriverMessageListener(nullptr);
  EXPECT_NO_THROW(ReportDriverMessage("nobody listens"));
  SetDriverMessageListener(std::make_unique<Throwing>());
  EXPECT_NO_THROW(ReportDriverMessage("on the GUI thread"));
  std::thread([] { ReportDriverMessage("queued"); }).join();
  EXPECT_NO_THROW(QCoreApplication::processEvents());
}

TEST_F(DriverMessagesTest, TheSetterGivesBackThePreviousListener) {
  auto mine = std::make_unique<Recorder>(heard);
  DriverMessageListener* raw = mine.get();
  std::unique_ptr<DriverMessageListener> before = SetDriverMessageListener(std::move(mine));
  EXPECT_NE(before, nullptr);
  EXPECT_EQ(SetDriverMessageListener(std::move(before)).get(), raw);
}

}  // namespace
