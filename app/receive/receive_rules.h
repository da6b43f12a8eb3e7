// The receive window's small decisions, without a window: when a send button shows, and how a
// template text is padded when the focus leaves it.
#pragma once

#include <optional>
#include <string>

// A send button is visible when its field holds text and an output port exists.
bool SendButtonVisible(const std::string& text, bool outputExists);

// 'a', 'd', 'k' and 'l' stand for whole bytes and every other character for one digit, so an odd
// count of the others gets a leading "0". Nothing when the text stays as it is.
std::optional<std::string> TemplateTextOnExit(const std::string& text);
