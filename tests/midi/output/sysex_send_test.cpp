// Generated SysEx messages through the output port: each goes out as separate long messages,
// and a message that fails a check sends nothing at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "midi/output/sysex_send.h"
#include "midi/shared/shared_memory.h"
#include "platform/mmsystem/loopback.h"
#include "tests/midi/support/port_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Wire = std::vector<Bytes>;

// The port opens before each test, so no test's trace recorder sees its open.
class SysExSendTest : public LoopbackPortTest<TMidiOutput> {
 protected:
  void SetUp() override {
    // The base must run first: it installs the loopback the port opens on, and counts the shared
    // blocks before the port can take any.
    LoopbackPortTest::SetUp();
    Port();
  }
};

std::unique_ptr<SysExMessage> Message(Bytes header, Bytes data, Bytes trailer) {
  auto message = std::make_unique<SysExMessage>();
  message->HeaderBytes = std::move(header);
  message->DataSize = static_cast<std::int32_t>(data.size());
  if (!data.empty()) message->Data = MessageData::Own(std::move(data));
  message->TrailerBytes = std::move(trailer);
  return message;
}

TEST_F(SysExSendTest, ASysExMessageGoesOutAsFourLongMessagesAndLeavesNoBuffer) {
  int released = 0;
  Port().Onmidioutput = TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, port.get());
    ++released;
  });
  TraceRecorder trace;
  auto message = Message({0x41, 0x10}, {0x01, 0x02}, {0x03, 0xF7});
  ASSERT_TRUE(SendSysExMessage(message.get(), Port()));
  message.reset();  // the port keeps its own copies
  EXPECT_EQ(Port().BuffersInFlight(), 4u);

  EXPECT_EQ(TakeWire(), (Wire{{0xF0, 0x41, 0x10, 0x01, 0x02, 0x03, 0xF7}}));
  EXPECT_EQ(released, 4);
  EXPECT_EQ(Port().BuffersInFlight(), 0u);
  const std::vector<std::string> sent = {"O. SysEx {1} F0", "O. SysEx {2} 41 10", "O. SysEx {2} 01 02",
                                         "O. SysEx {2} 03 F7"};
  std::vector<std::string> sysex;
  for (const std::string& line : trace.Lines())
    if (line.starts_with("O. SysEx")) sysex.push_back(line);
  EXPECT_EQ(sysex, sent);
  EXPECT_EQ(trace.Count("O. PrepareHeader"), 4);
  EXPECT_EQ(trace.Count("O. UnPrepareHeader"), 4);
}

TEST_F(SysExSendTest, AChainGoesOutMessageByMessage) {
  auto chain = Message({0x41, 0x10}, {0x01}, {0xF7});
  chain->Next = Message({0x41, 0x11}, {}, {0xF7});
  EXPECT_TRUE(SendSysExChain(chain.get(), Port()));
  EXPECT_EQ(TakeWire(), (Wire{{0xF0, 0x41, 0x10, 0x01, 0xF7}, {0xF0, 0x41, 0x11, 0xF7}}));
  EXPECT_FALSE(SendSysExMessage(nullptr, Port()));
}

// A header or trailer that is not hex is refused when the message is built, so the one check left
// to the sender is the payload's size.
TEST_F(SysExSendTest, ABadMessageSendsNothingAtAll) {
  const auto message = Message({0x41, 0x10}, Bytes(70000, 0x01), {0xF7});
  TraceRecorder trace;
  EXPECT_THROW(SendSysExMessage(message.get(), Port()), ERangeError);
  EXPECT_TRUE(trace.Lines().empty());
  EXPECT_EQ(Port().BuffersInFlight(), 0u);
  EXPECT_TRUE(TakeWire().empty());
}

}  // namespace
