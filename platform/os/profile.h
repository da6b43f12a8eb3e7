// Profile (INI) files, as the program reads and writes Tips.ini. The format: profile_text.h.
// A file that is missing or cannot be read reads as empty.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// The key's value as a decimal integer: an optional sign and the digits that follow (0 when
// there are none, clamped to the int range); defaultValue when the key is missing or empty.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::string& fileName);

// The key's value, defaultValue when the key is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& fileName);

// The key names of the section in file order: what the system gives for a missing key name.
// It lists them into a buffer of listBytes bytes, each name followed by a zero byte and the list
// by one more; names that do not fit whole are left out, like every name after them.
inline constexpr std::size_t kWholeList = std::numeric_limits<std::size_t>::max();
std::vector<std::string> GetPrivateProfileKeyNames(std::string_view section, const std::string& fileName,
                                                   std::size_t listBytes = kWholeList);

// Sets the key, changing only its line (or adding the key or the section), and writes the file
// at once, creating it when missing. False when nothing was written: names or value that cannot
// be stored (see WithProfileValue) or a file that cannot be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& fileName);
