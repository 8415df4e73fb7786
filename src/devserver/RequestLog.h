#pragma once
// One line per request on standard error: time, operation, account id, outcome. Lines carry no
// key, IV or token; texts from requests are cut to printable characters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class RequestLog {
public:
    static void Write(std::string_view operation, std::optional<int64_t> accountId, std::string_view outcome);
    // Control characters become "?" and long texts are cut, so a request cannot forge log lines.
    static std::string Printable(std::string_view text, std::size_t limit = 200);
    static void Note(std::string_view text);  // a server message (start, stop, warnings)
};

}  // namespace devserver
