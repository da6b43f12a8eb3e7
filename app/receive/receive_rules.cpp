#include "app/receive/receive_rules.h"

#include <algorithm>

bool SendButtonVisible(const std::string& text, bool outputExists) {
  return !text.empty() && outputExists;
}

std::optional<std::string> TemplateTextOnExit(const std::string& text) {
  const auto digits = std::count_if(text.begin(), text.end(),
                                    [](char c) { return c != 'a' && c != 'd' && c != 'k' && c != 'l'; });
  if (digits % 2 == 0) return std::nullopt;
  return "0" + text;
}
