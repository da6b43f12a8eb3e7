// Feeds arbitrary bytes to the binary reader and to the text reader. Besides not crashing, whatever
// either accepts must survive the way back: a read tree rewrites to exactly the bytes consumed, and
// a parsed text tree writes to a stream that reads back as the same tree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_reader.h"
#include "platform/classlib/streaming/component_text_reader.h"
#include "platform/classlib/streaming/component_text_writer.h"
#include "platform/classlib/streaming/component_writer.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void TextOf(const ComponentRecord& tree) {
  try {
    ParseComponentText(ComponentToText(tree));
  } catch (const EStreamError&) {
    // Names that are no identifiers and non-finite reals have no text spelling.
  }
}

void Binary(std::span<const std::uint8_t> bytes) {
  TMemoryStream stream(bytes);
  ComponentRecord tree;
  try {
    tree = ReadComponentStream(stream);
  } catch (const EReadError&) {
    return;
  }
  auto consumed = static_cast<std::size_t>(stream.Position());
  Require(consumed <= bytes.size());
  std::vector<std::uint8_t> written = ComponentStreamBytes(tree);
  Require(std::equal(written.begin(), written.end(), bytes.begin(),
                     bytes.begin() + static_cast<std::ptrdiff_t>(consumed)) &&
          written.size() == consumed);
  TextOf(tree);
}

void Text(std::span<const std::uint8_t> bytes) {
  ComponentRecord tree;
  try {
    tree = ParseComponentText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const EReadError&) {
    return;
  }
  TMemoryStream stream(ComponentStreamBytes(tree));
  Require(ReadComponentStream(stream) == tree);
  TextOf(tree);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  Binary(bytes);
  Text(bytes);
  return 0;
}
