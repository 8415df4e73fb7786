/*
 * Decodes, counts, trims and encodes UTF-8, and classifies code points for line breaking. Next is
 * the one decoder: CountCodePoints and Prefix call it in a loop, so they agree on what counts as
 * one character, malformed bytes included. LastCharLength works backwards from the end without
 * decoding, and Append is the encoding direction. BreaksAnywhere and IsClosingPunctuation look
 * only at a decoded value. Nothing here keeps state between calls.
 */
#include "engine/render/text/Utf8.h"

namespace engine::utf8 {

// Needs pos < text.size(), since the lead byte is read unchecked. The lead byte gives length and
// top bits, and each further byte adds six: E4 BD A0 goes 4, 0x13D, 0x4F60.
char32_t Next(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // Checked before the loop below, which would otherwise read past the end of a cut-off
    // sequence.
    if (pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so E4 41 gives U+FFFD and then a plain 'A'.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms (C0 80 for NUL), UTF-16 surrogates and values beyond U+10FFFF are malformed too.
    constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
    // SHORTEST is indexed by length: E0 80 80 decodes to 0, below the 0x800 that three bytes must
    // reach.
    if (cp < SHORTEST[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return 0xFFFD;
    }
    pos += length;
    return cp;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte, at most four bytes in all: 3 for
// a text ending in E4 BD A0.
size_t LastCharLength(std::string_view text) {
    if (text.empty()) return 0;
    size_t i = text.size() - 1;
    size_t steps = 1;
    while (i > 0 && steps < 4 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        --i;
        ++steps;
    }
    return text.size() - i;
}

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        Next(text, pos);
    return count;
}

// The result is a view into `text`, so it lives no longer than that storage. A count beyond the
// end gives the whole text.
std::string_view Prefix(std::string_view text, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i)
        Next(text, pos);
    return text.substr(0, pos);
}

// The reverse of Next: U+00E9 becomes C3 A9.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The fullwidth comma U+FF0C is true here and in IsClosingPunctuation, so a break before a
// character needs both tests.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // fullwidth forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsClosingPunctuation(char32_t c) {
    switch (c) {
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U';':
        case U':':
        case U')':
        case U']':
        case U'}':
        case U'%':
        case U'，':
        case U'。':
        case U'、':
        case U'！':
        case U'？':
        case U'；':
        case U'：':
        case U'）':
        case U'」':
        case U'』':
        case U'】':
        case U'》':
        case U'〉':
        case U'…':
        case U'”':
        case U'’':
        case U'～':
            return true;
        default:
            return false;
    }
}

}  // namespace engine::utf8
