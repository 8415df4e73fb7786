#include "game/ui/LangTable.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/text/Utf8.h"
#include "game/config/ZlibInflate.h"

namespace {

constexpr std::string_view PLIST_END = "plist>";

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

struct CharsDeleter {
    void operator()(char* text) const { std::free(text); }
};
using Chars = std::unique_ptr<char, CharsDeleter>;

// The text as the decoder would see it: malformed sequences become U+FFFD.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        engine::utf8::Append(out, engine::utf8::Next(text, pos));
    return out;
}

// Calls visit(key, value) for each item of a dictionary node, in order.
template <class F>
void ForEachItem(plist_t dict, F visit) {
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(dict, &iter);
    if (!iter) return;
    while (true) {
        char* rawKey = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dict, iter, &rawKey, &value);
        Chars key(rawKey);
        if (!value) break;
        visit(std::string_view(key ? key.get() : ""), value);
    }
    std::free(iter);
}

}  // namespace

const std::string* LangTable::Language::Find(std::string_view key) const {
    const auto found = _index.find(std::string(key));
    return found == _index.end() ? nullptr : &entries[found->second].second;
}

std::string_view LangTable::CutAfterPlistEnd(std::string_view text) {
    const std::size_t last = text.rfind(PLIST_END);
    return last == std::string_view::npos ? text : text.substr(0, last + PLIST_END.size());
}

std::optional<LangTable> LangTable::FromPacked(std::span<const std::uint8_t> packed) {
    std::optional<std::string> text = ZlibInflate::Inflate(packed);
    if (!text) {
        engine::LogError("Lang: the table is not a valid zlib stream");
        return std::nullopt;
    }
    return FromText(*text);
}

std::optional<LangTable> LangTable::FromText(std::string_view text) {
    const std::string xml = ValidUtf8(CutAfterPlistEnd(text));
    if (xml.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    plist_t rawRoot = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &rawRoot);
    PlistPtr root(rawRoot);
    if (!root) {
        engine::LogError("Lang: the table is not an XML property list");
        return std::nullopt;
    }
    if (plist_get_node_type(root.get()) != PLIST_DICT) {
        engine::LogError("Lang: the table's root is not a dictionary");
        return std::nullopt;
    }

    LangTable table;
    ForEachItem(root.get(), [&table](std::string_view name, plist_t value) {
        Language language;
        language.name = name;
        language.isDictionary = plist_get_node_type(value) == PLIST_DICT;
        if (language.isDictionary) {
            ForEachItem(value, [&language](std::string_view key, plist_t text) {
                if (plist_get_node_type(text) != PLIST_STRING) return;
                // With its length: a NUL inside the text makes plist_get_string_val abort.
                uint64_t length = 0;
                const char* raw = plist_get_string_ptr(text, &length);
                std::string keyText(key);
                std::string valueText(raw ? raw : "", raw ? length : 0);
                if (valueText.find('\0') != std::string::npos) {
                    engine::LogWarning("Lang: the text of {} holds a NUL character; dropped it", keyText);
                    std::erase(valueText, '\0');
                }
                // A key given twice: the later text wins, in the place of the first.
                if (const auto found = language._index.find(keyText); found != language._index.end()) {
                    language.entries[found->second].second = std::move(valueText);
                    return;
                }
                language._index.emplace(keyText, language.entries.size());
                language.entries.emplace_back(std::move(keyText), std::move(valueText));
            });
        }
        table._languages.push_back(std::move(language));
    });
    // A summary, not the table itself: the whole text would bury every other line of a debug log.
    std::size_t texts = 0;
    for (const Language& language : table._languages)
        texts += language.entries.size();
    engine::LogDebug("Lang: {} language(s), {} texts, {} bytes of text", table._languages.size(), texts,
                     xml.size());
    return table;
}

const LangTable::Language* LangTable::Find(std::string_view name) const {
    for (const Language& language : _languages) {
        if (language.name == name) return &language;
    }
    return nullptr;
}
