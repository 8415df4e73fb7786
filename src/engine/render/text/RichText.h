#pragma once
// The markup labels accept: <color=red>, <color=#RRGGBB[AA]>, <size=N>, <b>, <i>, nested, each
// closed by its own </tag>. Anything that is not a well-formed known tag is shown as typed, and
// an unclosed tag runs to the end of the text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

enum FontStyleBits : uint8_t { FONT_STYLE_NORMAL = 0, FONT_STYLE_BOLD = 1, FONT_STYLE_ITALIC = 2 };

// A stretch of the shown text with one look.
struct TextSpan {
    uint32_t begin = 0;  // byte range in ParsedText::plain
    uint32_t end = 0;
    Color color;        // the label colour or the innermost <color>
    float size = 0.0f;  // font size in layout units (the label's size or the innermost <size>)
    uint8_t style = FONT_STYLE_NORMAL;
};

struct ParsedText {
    std::string plain;            // the shown characters, markup removed
    std::vector<TextSpan> spans;  // in order, covering `plain`, never empty ranges
    void Clear() {
        plain.clear();
        spans.clear();
    }
};

// Fills `out` (reusing its storage). With `richText` false the markup is taken literally.
void ParseRichText(std::string_view markup, bool richText, const Color& color, float size, uint8_t style,
                   ParsedText& out);

// The characters a label with this markup shows.
std::string StripRichText(std::string_view markup);

}  // namespace engine
