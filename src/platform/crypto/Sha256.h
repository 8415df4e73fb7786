#pragma once
#include <string>
#include <string_view>

namespace platform {

class Sha256 {
public:
    static std::string HexDigest(std::string_view data);  // 64 lower-case hex digits
};

}  // namespace platform
