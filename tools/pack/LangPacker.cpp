/*
 * Checks a property list of texts and compresses its source. PackLang runs CheckLang first and
 * deflates the original text, not the parsed tree, only if no error came back. CheckLang works on
 * the raw text for encoding, size and repeated keys, and on the libplist tree for structure. The
 * first fault found ends the check.
 */
#include "LangPacker.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Deflate.h"

namespace pack {
namespace {

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};

// Offset of the first malformed UTF-8 sequence, or npos.
std::size_t FindInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte 0x80.
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        if (length == 0 || i + length > text.size()) return i;
        // The shift leaves just the payload bits of the lead byte: for C3 A9 the mask is 0x1F,
        // giving 3, and the next byte makes it 0xE9.
        char32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            code = (code << 6) | (next & 0x3F);
        }
        // A code point must use its shortest form. C0 AF decodes to 0x2F, which fits in one byte,
        // so it is rejected; so are surrogates and values above 0x10FFFF.
        const bool overlong =
            (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

int LineOf(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') ++line;
    }
    return line;
}

// Decodes in a single pass and never rereads its output, so "&amp;lt;" becomes "&lt;" and not "<".
// Decoding lets two spellings of one key compare equal.
std::string DecodeEntities(std::string_view text) {
    static constexpr std::pair<std::string_view, char> ENTITIES[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : ENTITIES) {
            if (text.compare(i, entity.size(), entity) == 0) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// The parser keeps only the last of a key given twice in one dictionary, so a repeated key would
// silently lose a text: find one in the source itself. Returns "LANGUAGE.KEY" (or "LANGUAGE").
std::optional<std::string> FindRepeatedKey(std::string_view xml) {
    // Both stacks grow and shrink together, one entry per open dictionary: the keys seen in it,
    // and the key it is the value of.
    std::vector<std::set<std::string>> keysByDepth;
    std::vector<std::string> pathByDepth;
    std::string lastKey;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        if (xml.compare(at, 4, "<!--") == 0) {
            // Skips to the end of the comment, so keys that are commented out do not count as
            // repeats.
            at = xml.find("-->", at);
            if (at == std::string_view::npos) break;
            continue;
        }
        if (xml.compare(at, 6, "<dict>") == 0) {
            keysByDepth.emplace_back();
            pathByDepth.push_back(lastKey);
        } else if (xml.compare(at, 7, "</dict>") == 0) {
            if (!keysByDepth.empty()) keysByDepth.pop_back();
            if (!pathByDepth.empty()) pathByDepth.pop_back();
        } else if (xml.compare(at, 5, "<key>") == 0) {
            const std::size_t end = xml.find("</key>", at);
            if (end == std::string_view::npos) break;
            lastKey = DecodeEntities(xml.substr(at + 5, end - at - 5));
            // Without an open dictionary there is no set to insert into, and back() on an empty
            // vector is undefined.
            if (keysByDepth.empty()) continue;
            if (!keysByDepth.back().insert(lastKey).second) {
                std::string path;
                // Entry 0 belongs to the root dictionary, which has no key, so the path starts at
                // 1. HELLO twice under en gives "en.HELLO"; en itself twice gives "en".
                for (std::size_t i = 1; i < pathByDepth.size(); ++i)
                    path += pathByDepth[i] + ".";
                return path + lastKey;
            }
        }
    }
    return std::nullopt;
}

// Calls visit(key, value) for each item of a dictionary node in order; stops at the first error.
template <class F>
std::optional<PackError> ForEachItem(plist_t dict, F visit) {
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(dict, &iter);
    if (!iter) return std::nullopt;
    std::optional<PackError> error;
    while (!error) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dict, iter, &key, &value);
        // A null value marks the end of the dictionary.
        if (!value) {
            std::free(key);
            break;
        }
        error = visit(std::string(key ? key : ""), value);
        // libplist hands over a copy of the key, which is freed here, while the value still
        // belongs to the dictionary and must not be freed.
        std::free(key);
    }
    std::free(iter);
    return error;
}

}  // namespace

std::optional<PackError> CheckLang(std::string_view plistText, const std::string& file) {
    if (const std::size_t bad = FindInvalidUtf8(plistText); bad != std::string_view::npos)
        return PackError{file, "", "invalid UTF-8 on line " + std::to_string(LineOf(plistText, bad))};
    if (plistText.find("plist>") == std::string_view::npos)
        return PackError{file, "", "not an XML property list (no closing plist tag)"};
    // The parser takes a 32-bit length, so a larger size would be cut short by the cast below.
    if (plistText.size() > std::numeric_limits<uint32_t>::max()) return PackError{file, "", "too large"};

    plist_t raw = nullptr;
    plist_from_xml(plistText.data(), static_cast<uint32_t>(plistText.size()), &raw);
    // plist_t is a void pointer, hence unique_ptr<void>; it frees the tree on every return below.
    std::unique_ptr<void, PlistDeleter> root(raw);
    if (!root) return PackError{file, "", "not a valid XML property list"};
    if (plist_get_node_type(root.get()) != PLIST_DICT)
        return PackError{file, "", "the root must be a dictionary of languages"};
    if (plist_dict_get_size(root.get()) == 0) return PackError{file, "", "the table has no language"};

    // Runs after the parse, so the plain tag scan only sees text the parser has accepted.
    if (std::optional<std::string> repeated = FindRepeatedKey(plistText))
        return PackError{file, *repeated, "key given twice"};

    return ForEachItem(
        root.get(), [&](const std::string& language, plist_t texts) -> std::optional<PackError> {
            if (plist_get_node_type(texts) != PLIST_DICT)
                return PackError{file, language, "a language must be a dictionary of texts"};
            // An error from the inner walk is returned to the outer one, which ends both.
            return ForEachItem(texts, [&](const std::string& key, plist_t text) -> std::optional<PackError> {
                const std::string field = language + "." + key;
                if (key.empty()) return PackError{file, field, "empty key"};
                if (plist_get_node_type(text) != PLIST_STRING)
                    return PackError{file, field, "the text must be a string"};
                return std::nullopt;
            });
        });
}

PackResult<std::string> PackLang(std::string_view plistText, const std::string& file) {
    if (auto error = CheckLang(plistText, file)) return *error;
    return Deflate::Compress(plistText);
}

}  // namespace pack
