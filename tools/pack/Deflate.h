#pragma once
// zlib streams (RFC 1950) for the packed files.
#include <string>
#include <string_view>

namespace pack {

class Deflate {
public:
    // Best compression; the result always carries the zlib header and Adler-32 trailer.
    static std::string Compress(std::string_view data);
};

}  // namespace pack
