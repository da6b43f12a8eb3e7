#include "platform/classlib/dialogs/hints.h"

#include "platform/classlib/controls/captions.h"

std::string HintText(std::string_view hint) {
  return LineBreaksToLF(hint.substr(0, hint.find('|')));
}
