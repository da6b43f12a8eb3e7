#include "edition/controls/link_text.h"

#include <charconv>

#include "platform/classlib/base/exceptions.h"

namespace {

// A signed decimal, the whole text; 0 for anything else.
std::int32_t NumberOrZero(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

}  // namespace

LinkParts ParseLink(std::string_view text) {
  LinkParts parts;
  size_t bar = text.find('|');
  size_t mark = text.find(kLinkNumberMark);
  parts.Caption = std::string(text.substr(0, bar));
  parts.Leads = bar != std::string_view::npos && bar != 0 && mark != 0;
  if (bar != std::string_view::npos) {
    size_t begin = bar + 1;
    // The target part ends at the first mark; a mark before the bar leaves it empty.
    size_t end = mark == std::string_view::npos ? text.size() : std::max(mark, begin);
    std::string_view target = text.substr(begin, end - begin);
    if (size_t split = target.find('|'); split != std::string_view::npos) {
      parts.EditionCaption = std::string(target.substr(0, split));
      parts.BankTypeName = std::string(target.substr(split + 1));
    }
  }
  if (mark != std::string_view::npos && mark != 0) parts.Number = NumberOrZero(text.substr(mark + 1));
  return parts;
}

std::string CompleteLinkText(const std::string& caption) {
  if (caption.find('|') != std::string::npos) return caption;
  return caption + "|" + caption + "|" + kLinkNumberMark;
}

LinkOffsets LinkOffsetsOf(std::int32_t number) {
  std::int32_t group = number / 32768;
  if (group < -32768 || group > 32767)
    throw ERangeError("Range check error: group offset " + std::to_string(group) + " does not fit 16 bits");
  return {static_cast<std::int16_t>(number % 32768), static_cast<std::int16_t>(group)};
}
