#pragma once
// Places the characters of parsed rich text into lines: wraps at spaces and between CJK
// characters (never before closing punctuation), splits words longer than a line, and measures
// every run with the real font so the raster matches.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/RichText.h"

namespace engine {

enum class HorizontalAlign : uint8_t { Left, Center, Right };

struct TextLayoutParams {
    float pixelsPerUnit = 1.0f;  // display pixels per layout unit (the canvas scale)
    int wrapWidth = 0;           // pixels; 0 or less = no wrapping
    HorizontalAlign align = HorizontalAlign::Left;
    float lineSpacing = 1.0f;  // multiplies the font's line height
    float baseSize = 14.0f;    // layout units; sets the height of empty lines
    uint8_t baseStyle = FONT_STYLE_NORMAL;
};

// One drawable stretch: one span's characters on one line.
struct LaidOutRun {
    uint32_t span = 0;   // index into ParsedText::spans
    uint32_t begin = 0;  // byte range in ParsedText::plain
    uint32_t end = 0;
    int x = 0;  // from the left of its line
    int width = 0;
    int line = 0;
    int fontPixels = 0;
    uint8_t style = FONT_STYLE_NORMAL;
    Color color;
};

struct LaidOutLine {
    int top = 0;
    int height = 0;
    int baseline = 0;  // from the top of the block
    int width = 0;     // without trailing spaces
};

struct TextLayoutResult {
    std::vector<LaidOutRun> runs;
    std::vector<LaidOutLine> lines;
    int width = 0;   // widest line
    int height = 0;  // all lines
    void Clear() {
        runs.clear();
        lines.clear();
        width = height = 0;
    }
};

// Reusable working storage, so laying out again allocates nothing once warmed up.
class TextLayouter {
public:
    void Layout(const ParsedText& text, const TextLayoutParams& params, FontLibrary& fonts,
                TextLayoutResult& out);

private:
    struct Piece {
        uint32_t span = 0;
        uint32_t begin = 0;
        uint32_t end = 0;
        int width = 0;
        enum Kind : uint8_t { Word, Space, Newline } kind = Word;
        bool breakBefore = false;  // a line may start with this piece
    };

    int Measure(const ParsedText& text, uint32_t span, uint32_t begin, uint32_t end, FontLibrary& fonts,
                const TextLayoutParams& params);
    void BuildPieces(const ParsedText& text, FontLibrary& fonts, const TextLayoutParams& params);
    void SplitLongPieces(const ParsedText& text, FontLibrary& fonts, const TextLayoutParams& params);
    void PlaceOnLines(const ParsedText& text, const TextLayoutParams& params, FontLibrary& fonts,
                      TextLayoutResult& out);

    std::vector<Piece> _pieces;
    std::vector<Piece> _split;
    std::vector<int> _lineDescents;
    std::string _scratch;
};

int FontPixels(float size, float pixelsPerUnit);

}  // namespace engine
