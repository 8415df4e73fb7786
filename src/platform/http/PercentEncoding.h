#pragma once
#include <string>
#include <string_view>

namespace platform {

// Percent-encodes one URL path segment built from data (a song name, say): every byte except
// the unreserved characters A-Z a-z 0-9 - . _ ~ becomes %XX, so "/", "?", "#" and spaces in the
// data cannot change the URL's shape. UTF-8 text is encoded byte by byte.
std::string PercentEncodePathSegment(std::string_view segment);

}  // namespace platform
