/*
 * Splits label markup into plain text and styled spans in one pass. ParseRichText looks for tags
 * with ReadTag, keeps the current look in a Builder and saves the look before each opened tag on a
 * stack, so that a closing tag can restore it. Builder::AddText stamps text with the look of the
 * moment, so pending text has to be added before the look changes. Tags that are rejected stay in
 * the text.
 */
#include "engine/render/text/RichText.h"

#include <charconv>

namespace engine {
namespace {

enum class TagKind { Color, Size, Bold, Italic };

struct StyleState {
    Color color;
    float size;
    uint8_t style;
};

// Holds the whole look from before the tag, so closing needs no knowledge of what the tag changed.
struct OpenTag {
    TagKind kind;
    StyleState before;
};

std::string_view Unquote(std::string_view v) {
    // The size check keeps a lone quote character from counting as both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads "<…>" at `pos`; on a known tag returns true with its parts.
bool ReadTag(std::string_view text, size_t pos, size_t& tagEnd, bool& closing, TagKind& kind,
             std::string_view& value) {
    // Takes the first '>' after `pos`, even inside quotes. Names must match exactly, so "<b >" is
    // not a tag.
    const size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body;
    value = {};
    if (const size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = Unquote(body.substr(eq + 1));
    }
    if (name == "color")
        kind = TagKind::Color;
    else if (name == "size")
        kind = TagKind::Size;
    else if (name == "b")
        kind = TagKind::Bold;
    else if (name == "i")
        kind = TagKind::Italic;
    else
        return false;
    // Closing tags carry no value; colour and size openers need one, bold and italic take none.
    if (closing && !value.empty()) return false;
    if (!closing && (kind == TagKind::Color || kind == TagKind::Size) && value.empty()) return false;
    // Looks for the '=' itself because "<b=>" has an empty value and would otherwise pass.
    if (!closing && (kind == TagKind::Bold || kind == TagKind::Italic) &&
        body.find('=') != std::string_view::npos)
        return false;
    tagEnd = close + 1;
    return true;
}

bool ParseSize(std::string_view v, float& size) {
    float parsed = 0.0f;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), parsed);
    // The number must fill the whole value, so "12px" fails. The negated comparison rejects NaN
    // along with zero and negatives, and `size` is left alone on failure.
    if (ec != std::errc() || ptr != v.data() + v.size() || !(parsed > 0.0f)) return false;
    size = parsed;
    return true;
}

class Builder {
public:
    Builder(ParsedText& out, StyleState state) : _out(out), _state(state) {}

    void AddText(std::string_view text) {
        if (text.empty()) return;
        const auto begin = static_cast<uint32_t>(_out.plain.size());
        _out.plain.append(text);
        const auto end = static_cast<uint32_t>(_out.plain.size());
        if (!_out.spans.empty()) {
            TextSpan& last = _out.spans.back();
            // Extends the last span when the look is unchanged: "a<b></b>c" gives one span 0 to 2,
            // because the empty bold stretch adds nothing.
            if (last.end == begin && last.color == _state.color && last.size == _state.size &&
                last.style == _state.style) {
                last.end = end;
                return;
            }
        }
        _out.spans.push_back(TextSpan{begin, end, _state.color, _state.size, _state.style});
    }

    StyleState& State() { return _state; }

private:
    ParsedText& _out;
    StyleState _state;
};

}  // namespace

void ParseRichText(std::string_view markup, bool richText, const Color& color, float size, uint8_t style,
                   ParsedText& out) {
    out.Clear();
    Builder builder(out, StyleState{color, size, style});
    if (!richText) {
        builder.AddText(markup);
        return;
    }
    // Tags nest at most a few deep in practice; a small fixed stack keeps parsing allocation-free.
    constexpr size_t MAX_DEPTH = 16;
    // With all 16 slots taken, a further opening tag is shown as typed.
    OpenTag stack[MAX_DEPTH];
    size_t depth = 0;
    size_t textStart = 0;
    size_t pos = 0;
    // `textStart` marks the first byte not yet added, while `pos` scans ahead. In "a<b>c</b>" the
    // tag at 1 adds "a" and moves `textStart` to 4; the tag at 5 adds "c" in bold and moves it to
    // 9.
    while (pos < markup.size()) {
        if (markup[pos] != '<') {
            ++pos;
            continue;
        }
        size_t tagEnd = 0;
        bool closing = false;
        TagKind kind = TagKind::Color;
        std::string_view value;
        if (!ReadTag(markup, pos, tagEnd, closing, kind, value)) {
            // Steps over the '<' alone, since a real tag may start inside the rejected stretch:
            // "<<b>" shows one '<' and then turns bold.
            ++pos;
            continue;
        }
        StyleState& state = builder.State();
        bool consumed = false;
        if (closing) {
            // Only the innermost open tag can be closed. In "<b><i>x</b>" the closing tag does not
            // match italic and stays in the text.
            if (depth > 0 && stack[depth - 1].kind == kind) {
                builder.AddText(markup.substr(textStart, pos - textStart));
                state = stack[--depth].before;
                consumed = true;
            }
        } else if (depth < MAX_DEPTH) {
            // Changes go to a copy, so a bad colour or size leaves the current look untouched.
            StyleState next = state;
            bool valid = true;
            switch (kind) {
                case TagKind::Color: {
                    const auto parsed = Color::FromName(value);
                    valid = parsed.has_value();
                    if (valid) next.color = *parsed;
                    break;
                }
                case TagKind::Size:
                    valid = ParseSize(value, next.size);
                    break;
                case TagKind::Bold:
                    next.style |= FONT_STYLE_BOLD;
                    break;
                case TagKind::Italic:
                    next.style |= FONT_STYLE_ITALIC;
                    break;
            }
            if (valid) {
                builder.AddText(markup.substr(textStart, pos - textStart));
                // `state` still holds the old look here; saving it must come before the assignment
                // below.
                stack[depth++] = OpenTag{kind, state};
                state = next;
                consumed = true;
            }
        }
        if (consumed) {
            pos = tagEnd;
            textStart = pos;
        } else {
            ++pos;
        }
    }
    // Adds what follows the last accepted tag, in the look of any tags still open. An empty rest
    // adds no span.
    builder.AddText(markup.substr(textStart));
}

std::string StripRichText(std::string_view markup) {
    ParsedText parsed;
    // The look passed in does not matter, as only `plain` is used; sharing the parser keeps the
    // result equal to what a label shows.
    ParseRichText(markup, true, Color::White(), 1.0f, FONT_STYLE_NORMAL, parsed);
    return parsed.plain;
}

}  // namespace engine
