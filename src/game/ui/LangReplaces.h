#pragma once
// Placeholder values for a text of the text table: every "%name%" in the text becomes the value.
// Replaced in the order the names were first set; setting a name again changes its value.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LangReplaces {
public:
    using Entry = std::pair<std::string, std::string>;

    LangReplaces() = default;
    LangReplaces(std::initializer_list<Entry> entries) {
        for (const auto& [name, value] : entries)
            Set(name, value);
    }

    void Set(std::string_view name, std::string_view value) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [name](const Entry& e) { return e.first == name; });
        if (it != _entries.end()) {
            it->second = value;
        } else {
            _entries.emplace_back(std::string(name), std::string(value));
        }
    }
    void Clear() { _entries.clear(); }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};
