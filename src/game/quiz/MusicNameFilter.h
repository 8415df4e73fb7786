#pragma once
// The song-name filter: a name from the song lists may become a question only when every one of
// its characters is a CJK ideograph between U+4E00 and U+9FA5. Latin letters, digits, blanks,
// punctuation and line breaks (a trailing line feed included) are rejected; the empty name passes.
// Text that is not valid UTF-8 is rejected.
#include <string_view>

class MusicNameFilter {
public:
    // The expression as the song catalogue defines it.
    static constexpr const char* PATTERN = "^[\\x{4e00}-\\x{9fa5}]*$";

    static bool IsAccepted(std::string_view name);
};
