#pragma once
// The envelope of every reward-server answer, after decryption: {msg, code, data}.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"

struct HttpPackage {
    static constexpr std::int32_t CODE_SUCCESS = 200;

    std::string msg;  // the server's message; shown when code is not 200 (empty when absent)
    std::int32_t code = 0;
    std::optional<std::string> data;  // the operation's answer as JSON text; none when absent or null

    // An error when the text is not a JSON object or msg / code have another type. An envelope
    // whose data alone is not valid JSON still parses: data then holds that member's raw text,
    // for the operation's handler to mend or refuse.
    static platform::Result<HttpPackage> Parse(std::string_view json);
};
