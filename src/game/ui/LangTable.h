#pragma once
// The text table: for each language (in file order) its texts by key (in file order). Read from
// the packed file "Data/Lang": a zlib stream of UTF-8 text holding an XML property list whose
// root dictionary maps language names to dictionaries of strings. Anything after the last
// "plist>" is cut off before parsing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class LangTable {
public:
    struct Language {
        std::string name;
        // False for a root entry that is not a dictionary (it has no texts then).
        bool isDictionary = false;
        std::vector<std::pair<std::string, std::string>> entries;  // string values only, file order

        // The text of `key`, or null.
        const std::string* Find(std::string_view key) const;

    private:
        friend class LangTable;
        std::unordered_map<std::string, std::size_t> _index;
    };

    // Inflates, cuts and parses; nothing (with the reason logged) when any step fails.
    static std::optional<LangTable> FromPacked(std::span<const std::uint8_t> packed);
    // Cuts after the last "plist>" and parses. Invalid UTF-8 reads as U+FFFD.
    static std::optional<LangTable> FromText(std::string_view text);
    // Everything up to and including the last "plist>" (the whole text when it has none).
    static std::string_view CutAfterPlistEnd(std::string_view text);

    const std::vector<Language>& Languages() const { return _languages; }
    // The language entry of that exact name, or null.
    const Language* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

private:
    std::vector<Language> _languages;
};
