/*
 * Turns parsed rich text into positioned runs and lines in three passes over one shared list,
 * _pieces. Layout empties the result, BuildPieces cuts the spans into words, spaces and newlines
 * and measures them, SplitLongPieces breaks up words wider than the wrap width, and PlaceOnLines
 * walks the list to choose line breaks, merge pieces into runs and set line heights. The order is
 * fixed, since each pass reads what the one before left in _pieces. Text is addressed by byte
 * offsets into ParsedText::plain, and horizontal alignment is left to the drawing step.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/Utf8.h"

namespace engine {

// Rounds to whole pixels but never below 1: 14 units at 1.5 give 21, while 0.2 units at 1 round to
// 0 and become 1.
int FontPixels(float size, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

// Returns 0 for an empty range or when there is no font, so such a piece takes no room on its
// line.
int TextLayouter::Measure(const ParsedText& text, uint32_t span, uint32_t begin, uint32_t end,
                          FontLibrary& fonts, const TextLayoutParams& params) {
    if (begin >= end) return 0;
    const TextSpan& s = text.spans[span];
    TTF_Font* font = fonts.Get(FontPixels(s.size, params.pixelsPerUnit), s.style);
    if (!font) return 0;
    _scratch.assign(text.plain, begin, end - begin);  // SDL_ttf wants a terminated string
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, _scratch.c_str(), &w, &h);
    return w;
}

// prev carries over from span to span while wordOpen starts afresh in each. A word that changes
// style halfway therefore becomes two pieces, the second with breakBefore false, and PlaceOnLines
// keeps them together.
void TextLayouter::BuildPieces(const ParsedText& text, FontLibrary& fonts, const TextLayoutParams& params) {
    _pieces.clear();
    enum class Prev { None, Space, Cjk, Latin } prev = Prev::None;
    for (uint32_t spanIndex = 0; spanIndex < text.spans.size(); ++spanIndex) {
        const TextSpan& span = text.spans[spanIndex];
        bool wordOpen = false;
        size_t pos = span.begin;
        const std::string_view all(text.plain);
        while (pos < span.end) {
            const auto start = static_cast<uint32_t>(pos);
            // The view stops at the span's end, so decoding can't pull in bytes that belong to the
            // next span.
            const char32_t c = utf8::Next(all.substr(0, span.end), pos);
            const auto stop = static_cast<uint32_t>(pos);
            if (c == U'\n') {
                wordOpen = false;
                _pieces.push_back(Piece{spanIndex, start, stop, 0, Piece::Newline, true});
                prev = Prev::None;
                continue;
            }
            if (c == U' ' || c == U'\t') {
                wordOpen = false;
                // Spaces join one piece only within a span, because a piece has a single span to
                // take its font from.
                if (!_pieces.empty() && _pieces.back().kind == Piece::Space &&
                    _pieces.back().span == spanIndex && _pieces.back().end == start) {
                    _pieces.back().end = stop;
                } else {
                    _pieces.push_back(Piece{spanIndex, start, stop, 0, Piece::Space, false});
                }
                prev = Prev::Space;
                continue;
            }
            const bool closing = utf8::IsClosingPunctuation(c);
            if (utf8::BreaksAnywhere(c)) {
                wordOpen = false;
                // A closing mark in this branch stays glued to what precedes it, except at the
                // start of the text or after a newline, where there is nothing to hold on to.
                const bool breakBefore = !closing && prev != Prev::None;
                _pieces.push_back(
                    Piece{spanIndex, start, stop, 0, Piece::Word, breakBefore || prev == Prev::None});
                if (closing && prev == Prev::None) _pieces.back().breakBefore = true;
                prev = Prev::Cjk;
                continue;
            }
            if (wordOpen) {
                _pieces.back().end = stop;
                continue;
            }
            // A Latin word starts: it may begin a line after a space or a CJK character, but
            // stays glued to a word that merely changed colour or size.
            bool breakBefore = true;
            // prev can be Latin here only when a new span has just begun; within a span the open
            // word has already taken the character.
            if (prev == Prev::Latin) breakBefore = false;
            if (prev == Prev::Cjk && closing) breakBefore = false;
            _pieces.push_back(Piece{spanIndex, start, stop, 0, Piece::Word, breakBefore});
            wordOpen = true;
            prev = Prev::Latin;
        }
    }
    for (Piece& p : _pieces) {
        if (p.kind != Piece::Newline) p.width = Measure(text, p.span, p.begin, p.end, fonts, params);
    }
}

// Replaces each word wider than the wrap width with one piece per code point, so PlaceOnLines can
// break inside it. Needs a positive wrapWidth: with 0, every word of visible width would count as
// too long.
void TextLayouter::SplitLongPieces(const ParsedText& text, FontLibrary& fonts,
                                   const TextLayoutParams& params) {
    bool any = false;
    for (const Piece& p : _pieces)
        any |= p.kind == Piece::Word && p.width > params.wrapWidth;
    if (!any) return;
    _split.clear();
    const std::string_view all(text.plain);
    for (const Piece& p : _pieces) {
        if (p.kind != Piece::Word || p.width <= params.wrapWidth) {
            _split.push_back(p);
            continue;
        }
        size_t pos = p.begin;
        bool first = true;
        while (pos < p.end) {
            const auto start = static_cast<uint32_t>(pos);
            utf8::Next(all.substr(0, p.end), pos);
            Piece c = p;
            c.begin = start;
            c.end = static_cast<uint32_t>(pos);
            // The first character keeps the word's own rule, so a part glued to the previous span
            // stays glued; the later ones may each start a line.
            c.breakBefore = first ? p.breakBefore : true;
            c.width = Measure(text, c.span, c.begin, c.end, fonts, params);
            _split.push_back(c);
            first = false;
        }
    }
    _pieces.swap(_split);
}

void TextLayouter::PlaceOnLines(const ParsedText& text, const TextLayoutParams& params, FontLibrary& fonts,
                                TextLayoutResult& out) {
    const bool wrap = params.wrapWidth > 0;
    int x = 0;
    int contentEnd = 0;  // x after the last non-space piece of the line
    int line = 0;
    bool lineHasContent = false;
    out.lines.push_back({});

    auto newLine = [&]() {
        out.lines.back().width = contentEnd;
        out.lines.push_back({});
        ++line;
        x = 0;
        contentEnd = 0;
        lineHasContent = false;
    };

    for (size_t i = 0; i < _pieces.size(); ++i) {
        Piece& p = _pieces[i];
        if (p.kind == Piece::Newline) {
            newLine();
            continue;
        }
        // Wrapping is tested only where a break is allowed and the line already holds something. A
        // unit too wide even for an empty line is then placed there instead of leaving a blank
        // line above it.
        if (wrap && p.breakBefore && lineHasContent) {
            // The unit is this piece and the glued pieces after it, without its trailing spaces.
            int unit = 0;
            int unitContent = 0;
            for (size_t j = i; j < _pieces.size(); ++j) {
                const Piece& q = _pieces[j];
                if (q.kind == Piece::Newline || (j > i && q.breakBefore)) break;
                unit += q.width;
                if (q.kind != Piece::Space) unitContent = unit;
            }
            // With wrapWidth 100 and x at 60, a 45-pixel word makes 105 and wraps. A 40-pixel word
            // makes 100 and stays, and the space after it may hang past the edge.
            if (x + unitContent > params.wrapWidth) newLine();
        }
        // Runs are merged from consecutive pieces of one span on one line.
        if (!out.runs.empty() && out.runs.back().line == line && out.runs.back().span == p.span &&
            out.runs.back().end == p.begin) {
            out.runs.back().end = p.end;
            out.runs.back().width += p.width;
        } else {
            const TextSpan& s = text.spans[p.span];
            out.runs.push_back(LaidOutRun{p.span, p.begin, p.end, x, p.width, line,
                                          FontPixels(s.size, params.pixelsPerUnit), s.style, s.color});
        }
        x += p.width;
        // Spaces move x but not contentEnd, so trailing ones don't widen the line or shift it when
        // it is centred or right-aligned.
        if (p.kind != Piece::Space) contentEnd = x;
        lineHasContent = true;
    }
    out.lines.back().width = contentEnd;

    // Line heights from the tallest font on each line.
    const FontMetrics base =
        fonts.Metrics(FontPixels(params.baseSize, params.pixelsPerUnit), params.baseStyle);
    std::vector<LaidOutLine>& lines = out.lines;
    for (LaidOutLine& l : lines) {
        l.height = 0;
        l.baseline = 0;
    }
    std::vector<int>& descents = _lineDescents;
    descents.assign(lines.size(), 0);
    for (const LaidOutRun& r : out.runs) {
        const FontMetrics m = fonts.Metrics(r.fontPixels, r.style);
        LaidOutLine& l = lines[r.line];
        l.height = std::max(l.height, m.lineSkip);
        l.baseline = std::max(l.baseline, m.ascent);
        descents[r.line] = std::max(descents[r.line], m.descent);
    }
    int top = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        LaidOutLine& l = lines[i];
        // No run raised this height, as with empty text or two newlines in a row, so the base font
        // stands in.
        if (l.height == 0) {
            l.height = base.lineSkip;
            l.baseline = base.ascent;
            descents[i] = base.descent;
        }
        // Must be taken before top is added below, while baseline is still relative to its own
        // line.
        const int glyphHeight = l.baseline + descents[i];
        // A height of 20 at lineSpacing 0.8 advances 16; if the glyphs need 19, the last line
        // takes 19. The floor of 1 keeps each line below the one before.
        const int advance = std::max(1, static_cast<int>(std::lround(l.height * params.lineSpacing)));
        l.top = top;
        l.baseline += top;
        // The last line keeps room for its glyphs even when lines are packed tighter.
        l.height = (i + 1 == lines.size()) ? std::max(advance, glyphHeight) : advance;
        top += l.height;
        out.width = std::max(out.width, l.width);
    }
    out.height = top;
}

void TextLayouter::Layout(const ParsedText& text, const TextLayoutParams& params, FontLibrary& fonts,
                          TextLayoutResult& out) {
    // PlaceOnLines appends to the vectors and only raises out.width, so leftovers of an earlier
    // layout have to go first.
    out.Clear();
    BuildPieces(text, fonts, params);
    if (params.wrapWidth > 0) SplitLongPieces(text, fonts, params);
    PlaceOnLines(text, params, fonts, out);
}

}  // namespace engine
