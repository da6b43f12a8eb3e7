// Encoding the data block of a generated message: who owns the block afterwards, and what is refused.
#include "core/codec/message_data.h"

#include <gtest/gtest.h>

#include "platform/classlib/base/exceptions.h"
#include "tests/core/codec/test_bytes.h"

namespace {

SoundCoding Format(std::uint8_t format) {
  SoundCoding coding;
  coding.DataFormat = format;
  return coding;
}

struct Message {  // the two fields a message record hands to the codec
  MessageData Data;
  std::int32_t DataSize = 0;
};

TEST(MessageData, Format1KeepsTheBlockAndItsOwnership) {
  const Bytes slot = HexBytes("01 02 03");
  Message message{MessageData::Borrow(slot), 3};
  EncodeMessageData(message, Format(1));
  EXPECT_FALSE(message.Data.OwnsData());
  EXPECT_EQ(message.Data.Bytes().data(), slot.data());
  EXPECT_EQ(message.DataSize, 3);

  message = Message{MessageData::Own(HexBytes("01 02 03")), 3};
  const std::uint8_t* owned = message.Data.Bytes().data();
  EncodeMessageData(message, Format(1));
  EXPECT_TRUE(message.Data.OwnsData());
  EXPECT_EQ(message.Data.Bytes().data(), owned);
}

TEST(MessageData, OtherFormatsGiveTheMessageAPayloadOfItsOwn) {
  const Bytes slot = HexBytes("3C C5 FF");
  for (bool owned : {false, true}) {
    Message message{owned ? MessageData::Own(slot) : MessageData::Borrow(slot), 2};  // the first two bytes
    EncodeMessageData(message, Format(11));
    EXPECT_TRUE(message.Data.OwnsData());
    EXPECT_EQ(message.DataSize, 4);
    EXPECT_EQ(Bytes(message.Data.Bytes().begin(), message.Data.Bytes().end()), HexBytes("03 0C 0C 05"));
  }
  EXPECT_EQ(slot, HexBytes("3C C5 FF"));
}

TEST(MessageData, WithoutABlockOnlyTheSizeBecomesThePayloadLength) {
  Message request{MessageData(), 9};
  EncodeMessageData(request, Format(8));
  EXPECT_TRUE(request.Data.IsNil());
  EXPECT_EQ(request.DataSize, 11);
}

TEST(MessageData, RefusesSizesItsBlockDoesNotHoldAndLeavesTheMessageAsItWas) {
  const Bytes slot = HexBytes("01 02");
  struct Case {
    std::int32_t dataSize;
    std::uint8_t format;
  } cases[] = {{3, 8}, {-1, 8}, {2, 15}, {2, 0}};
  for (const Case& c : cases) {
    Message message{MessageData::Borrow(slot), c.dataSize};
    EXPECT_THROW(EncodeMessageData(message, Format(c.format)), ERangeError)
        << c.dataSize << " " << int{c.format};
    EXPECT_EQ(message.DataSize, c.dataSize);
    EXPECT_EQ(message.Data.Bytes().data(), slot.data());
  }
}

}  // namespace
