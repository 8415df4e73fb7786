#pragma once
// The few UTF-8 steps text layout and text entry need. Malformed bytes (cut-off or overlong
// sequences, surrogates, values beyond U+10FFFF) decode as U+FFFD one byte at a time, so bad
// input can never stall a loop.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `pos` and advances `pos` past it.
char32_t Next(std::string_view text, size_t& pos);
// Byte length of the last code point (0 for an empty text).
size_t LastCharLength(std::string_view text);
size_t CountCodePoints(std::string_view text);
// The first `count` code points.
std::string_view Prefix(std::string_view text, size_t count);
void Append(std::string& out, char32_t codePoint);
// True for scripts written without spaces (Han, kana, Hangul, fullwidth forms, CJK punctuation):
// a line may break before and after each of them.
bool BreaksAnywhere(char32_t c);
// Closing punctuation that must not begin a line ("，", "。", "！", ")" …).
bool IsClosingPunctuation(char32_t c);

}  // namespace engine::utf8
