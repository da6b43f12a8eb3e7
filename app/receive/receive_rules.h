// The receive window's small decisions, without a window: when a send button shows, how a
// template text is padded when the focus leaves it, and how received sounds go into a bank window.
#pragma once

#include <optional>
#include <string>

#include "core/sounds/SoundNode.h"

class BankWindow;

// A send button is visible when its field holds text and an output port exists.
bool SendButtonVisible(const std::string& text, bool outputExists);

// 'a', 'd', 'k' and 'l' stand for whole bytes and every other character for one digit, so an odd
// count of the others gets a leading "0". Nothing when the text stays as it is.
std::optional<std::string> TemplateTextOnExit(const std::string& text);

// Moves the received sounds into the bank window's empty slots in order, giving the window a new
// list of its bank type first when it has none; the bank becomes modified. Received slots left
// over are dropped. Returns how many sounds were moved.
int AppendReceivedSounds(BankWindow& window, SoundList received);
