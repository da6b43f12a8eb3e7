#include "core/banktype/block_counts.h"

#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

int ReadBlockCount(TStream& stream, const std::string& what) {
  const std::int64_t start = stream.Position();
  const int count = ReadU16(stream);
  if (count > kMaxBankTypeCount)
    throw EReadError("Count of " + what + " " + std::to_string(count) + " at byte offset " +
                     std::to_string(start) + " is above " + std::to_string(kMaxBankTypeCount));
  return count;
}

void WriteBlockCount(TStream& stream, std::size_t count, const std::string& what) {
  if (count > static_cast<std::size_t>(kMaxBankTypeCount))
    throw ERangeError("Too many " + what + ": " + std::to_string(count));
  WriteU16(stream, static_cast<std::uint16_t>(count));
}
