// What a hyperlink label opens.
#pragma once

#include <cstddef>
#include <string>

// The URL, or the caption when the URL is empty; "" means nothing is opened. At most 255
// characters of a URL are kept, as the label stores them.
inline constexpr std::size_t kMaxUrlLength = 255;
inline std::string UrlTarget(const std::string& url, const std::string& caption) {
  return url.empty() ? caption : url;
}
