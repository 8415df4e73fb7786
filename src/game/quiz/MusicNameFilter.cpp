#include "game/quiz/MusicNameFilter.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "engine/core/Log.h"

namespace {

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// Compiled once. DOLLAR_ENDONLY: without it "$" also matches before a final line feed, and a
// list whose body ends in a line break would hand the quiz a name with "\n" in it.
pcre2_code* Compiled() {
    static const std::unique_ptr<pcre2_code, CodeDeleter> code = [] {
        int errorCode = 0;
        PCRE2_SIZE errorOffset = 0;
        pcre2_code* made =
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(MusicNameFilter::PATTERN), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_DOLLAR_ENDONLY, &errorCode, &errorOffset, nullptr);
        if (!made)
            engine::LogError("MusicNameFilter: the name pattern does not compile (code {})", errorCode);
        return std::unique_ptr<pcre2_code, CodeDeleter>(made);
    }();
    return code.get();
}

}  // namespace

bool MusicNameFilter::IsAccepted(std::string_view name) {
    pcre2_code* code = Compiled();
    if (!code) return false;
    // One match block for the process: the filter runs on the main thread only.
    static const std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(
        pcre2_match_data_create_from_pattern(code, nullptr));
    const int result =
        pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(name.data()), name.size(), 0, 0, match.get(), nullptr);
    // Negative results are "no match" or an error such as invalid UTF-8: both reject the name.
    return result >= 0;
}
