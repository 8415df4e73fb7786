/*
 * Holds one JSON tree in memory and writes it out whole after each set. Opening runs Load, which
 * fills the tree from the file or hands damage to SetAside; setters meet in SetJson, and getters
 * look up with FindJson and then check the type. WriteFile is the one way back to the save file,
 * and an empty _path or _writeBlocked stops it, so in-memory, read-only and damaged stores share
 * the same code.
 */
#include "platform/storage/SaveFileStore.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json/BoundedJson.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

using nlohmann::json;

// nlohmann keeps parsed non-negative numbers as unsigned, while a value put in by SetInt is signed
// even when positive, so both kinds are checked against T. For a signed 32-bit T, 2147483647 fits
// and 3000000000 does not.
template <class T>
bool FitsInteger(const json& value) {
    // Must come first: is_number_integer() is true for unsigned numbers too, and
    // 18446744073709551615 read as a signed 64-bit value would turn into -1.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // The v < 0 test keeps negatives away from the unsigned cast, where -1 would become the
        // largest value and be refused.
        return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
               (v < 0 ||
                static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
    }
    return false;
}

// A member that is there but of another type (or out of range) reads as the default, and says so.
void LogWrongType(std::string_view key, const json& value, const char* expected) {
    spdlog::warn("save file member {} is {} where {} was expected; read as the default", key,
                 value.type_name(), expected);
}

template <class T>
T GetInteger(std::string_view key, const json* value, T defaultValue) {
    // An absent key is ordinary and gives no warning; a member holding null is present and does.
    if (!value) return defaultValue;
    if (FitsInteger<T>(*value)) return value->get<T>();
    LogWrongType(key, *value, "a whole number in range");
    return defaultValue;
}

}  // namespace

SaveFileStore::SaveFileStore() : _root(std::make_unique<json>(json::object())) {}
SaveFileStore::~SaveFileStore() = default;

// The empty _path is what marks a store as in memory: WriteFile then does nothing and reports
// success.
std::unique_ptr<SaveFileStore> SaveFileStore::InMemory() {
    return std::unique_ptr<SaveFileStore>(new SaveFileStore());
}

std::unique_ptr<SaveFileStore> SaveFileStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<SaveFileStore> store(new SaveFileStore());
    store->_path = file;
    store->Load();
    return store;
}

// Both flags are set before Load: _readOnly stops it from removing the temporary file or renaming
// a damaged one, and _writeBlocked stops it from creating a missing one.
std::unique_ptr<SaveFileStore> SaveFileStore::OpenReadOnly(const std::filesystem::path& file) {
    std::unique_ptr<SaveFileStore> store(new SaveFileStore());
    store->_path = file;
    store->_readOnly = true;
    store->_writeBlocked = true;
    store->Load();
    return store;
}

// Replaces the tree only after the last check has passed, so each early return leaves the
// constructor's empty object.
void SaveFileStore::Load() {
    // A temporary file left by a crash mid-write is an unfinished copy; the real file is whole.
    std::error_code ec;
    if (!_readOnly) std::filesystem::remove(AtomicFile::TemporaryPathFor(_path), ec);

    if (!std::filesystem::exists(_path, ec)) {
        // exists() gives false both for a missing file and for a failed lookup; only ec tells them
        // apart, and a file that may be there must not be replaced by an empty one.
        if (ec) {
            SetAside("cannot look at it: " + ec.message());
            return;
        }
        WriteFile();
        return;
    }
    std::ifstream in(_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) {
        SetAside("cannot read it");
        return;
    }
    if (!JsonDepthWithin(text.view(), MAX_JSON_DEPTH)) {
        SetAside("it is nested too deeply");
        return;
    }
    json parsed = ParseBoundedJson(text.view());
    if (parsed.is_discarded()) {
        SetAside("it is not JSON");
        return;
    }
    // Valid JSON such as [] or 5 ends here, because access by key needs an object.
    if (!parsed.is_object()) {
        SetAside("it is not a JSON object");
        return;
    }
    *_root = std::move(parsed);
}

// After the rename the path is free and a new empty file is written there. When the rename fails,
// writing is blocked, or the first setter would replace the damaged text.
void SaveFileStore::SetAside(const std::string& problem) {
    _problem = problem;
    if (_readOnly) return;  // a reader reports the damage and leaves the file where it is
    const std::filesystem::path aside = UnreadableAsideName(_path);
    std::error_code ec;
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        _writeBlocked = true;
        spdlog::error(
            "save file {} is unreadable ({}) and cannot be moved aside ({}); it is left as it is "
            "and this run's saved values are kept in memory only",
            _path.string(), problem, ec.message());
        return;
    }
    _setAsidePath = aside;
    spdlog::error("save file {} is unreadable ({}); kept it as {} and started with an empty store",
                  _path.string(), problem, aside.string());
    WriteFile();
}

bool SaveFileStore::WriteFile() {
    // Nothing is written in either case, but the result differs: true for a store in memory, false
    // for a blocked one.
    if (_path.empty() || _writeBlocked) return _path.empty();
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    const std::string text = _root->dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    const std::string error = AtomicFile::Write(_path, text);
    if (!error.empty()) {
        if (!_failing) spdlog::error("cannot write the save file: {}", error);
        _failing = true;
        return false;
    }
    if (_failing) spdlog::info("save file written again");
    _failing = false;
    return true;
}

bool SaveFileStore::ManualySave() {
    return WriteFile();
}

bool SaveFileStore::SetAsideValue(std::string_view key, const std::string& problem) {
    const json* value = FindJson(key);
    if (_path.empty() || _readOnly || !value || value->is_null()) return true;
    // The key becomes part of a file name: anything but letters, digits, '_' and '-' is '_'.
    std::string safeKey(key);
    // Works byte by byte: "a/b.c" becomes "a_b_c", and a two-byte UTF-8 letter becomes two
    // underscores. The copy itself holds the key unchanged.
    for (char& c : safeKey) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) c = '_';
    }
    std::filesystem::path base = _path;
    base += "." + safeKey;
    const std::filesystem::path aside = UnreadableAsideName(base);
    const json kept = json::object({{std::string(key), *value}});
    const std::string error =
        AtomicFile::Write(aside, kept.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    if (!error.empty()) {
        // The save file still has the value on disk, so later setters must not rewrite it; they
        // change memory and return false.
        _writeBlocked = true;
        spdlog::error(
            "saved value {} in {} cannot be used ({}) and cannot be kept aside ({}); the save file is left "
            "as it is and this run's saved values are kept in memory only",
            key, _path.string(), problem, error);
        return false;
    }
    _setAsideValuePath = aside;
    spdlog::error("saved value {} in {} cannot be used ({}); kept it as {} before it is replaced", key,
                  _path.string(), problem, aside.string());
    return true;
}

const json* SaveFileStore::FindJson(std::string_view key) const {
    auto it = _root->find(key);
    return it == _root->end() ? nullptr : &*it;
}

bool SaveFileStore::HasKey(std::string_view key) const {
    return FindJson(key) != nullptr;
}

bool SaveFileStore::GetBool(std::string_view key, bool defaultValue) const {
    const json* value = FindJson(key);
    if (!value) return defaultValue;
    if (value->is_boolean()) return value->get<bool>();
    LogWrongType(key, *value, "a boolean");
    return defaultValue;
}

std::int32_t SaveFileStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return GetInteger<std::int32_t>(key, FindJson(key), defaultValue);
}

// Only the range matters, not the setter used: 7 from SetLong reads as 7, while -1 reads as the
// default with a warning.
std::uint32_t SaveFileStore::GetUint(std::string_view key, std::uint32_t defaultValue) const {
    return GetInteger<std::uint32_t>(key, FindJson(key), defaultValue);
}

std::int64_t SaveFileStore::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return GetInteger<std::int64_t>(key, FindJson(key), defaultValue);
}

std::string SaveFileStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const json* value = FindJson(key);
    if (!value) return std::string(defaultValue);
    if (value->is_string()) return value->get<std::string>();
    LogWrongType(key, *value, "a text");
    return std::string(defaultValue);
}

// Changes memory before writing, so after a failed write the value still reads back, and the next
// WriteFile carries it along because it dumps the whole tree. Each call costs a full rewrite of
// the file.
bool SaveFileStore::SetJson(std::string_view key, const json& value) {
    (*_root)[std::string(key)] = value;
    return WriteFile();
}

bool SaveFileStore::SetBool(std::string_view key, bool value) {
    return SetJson(key, json(value));
}
bool SaveFileStore::SetInt(std::string_view key, std::int32_t value) {
    return SetJson(key, json(value));
}
bool SaveFileStore::SetUint(std::string_view key, std::uint32_t value) {
    return SetJson(key, json(value));
}
bool SaveFileStore::SetLong(std::string_view key, std::int64_t value) {
    return SetJson(key, json(value));
}
// A text with invalid UTF-8 reads back unchanged during this run, but with replacement characters
// once the file is loaded again.
bool SaveFileStore::SetString(std::string_view key, std::string_view value) {
    return SetJson(key, json(value));
}

}  // namespace platform
