// Windows-1252 text at the Qt boundary: the only place a program text becomes a QString and back.
// Only the layers over Qt include it; core sees plain bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/classlib/base/text.h"

QString ToQString(std::string_view text1252);
// Characters outside Windows-1252 become '?'.
std::string FromQString(const QString& text);
