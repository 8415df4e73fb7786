#pragma once
#include <string>
#include <string_view>

namespace platform {

class Md5 {
public:
    static std::string Digest(std::string_view data);     // 16 raw bytes
    static std::string HexDigest(std::string_view data);  // 32 lower-case hex digits
};

}  // namespace platform
