#include "core/banktype/TWINDOWS.h"
#include "core/banktype/block_counts.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_reader.h"

namespace {

std::string StoredCaption(const ComponentRecord& root) {
  for (const PropertyRecord& property : root.properties)
    if (property.name == "Caption" && property.value.type == ValueType::String) return property.value.text;
  return {};
}

}  // namespace

void TWINDOWS::LoadFromStream(TStream& stream) {
  const int count = ReadBlockCount(stream, "edition windows");
  for (int k = 0; k < count; ++k) {
    const std::int64_t start = stream.Position();
    EditionLayout layout;
    try {
      layout.Layout = ReadComponentStream(stream);
    } catch (const EStreamError& error) {
      throw EReadError("Edition window " + std::to_string(k + 1) + " starting at byte offset " +
                       std::to_string(start) + " cannot be read: " + error.what());
    }
    layout.Caption = StoredCaption(layout.Layout);
    Items.push_back(std::move(layout));
  }
}
