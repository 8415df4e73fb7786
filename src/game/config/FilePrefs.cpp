/*
 * Gives the game static access to saved values by forwarding each call to the platform's save-file
 * store. Store() picks the target anew on each call, and the getters, setters and ManualySave all
 * go through it. With no store installed they share one in-memory store, whose values end with the
 * process.
 */
#include "game/config/FilePrefs.h"

#include <memory>

#include "engine/core/Log.h"
#include "platform/Services.h"
#include "platform/storage/SaveFileStore.h"

// A store installed later is used from the next call on, but values already written to the
// fallback are not copied over. The fallback is created on first need, so its warning is logged
// once.
platform::SaveFileStore& FilePrefs::Store() {
    if (auto* store = platform::Services::Current().saveFile) return *store;
    static const std::unique_ptr<platform::SaveFileStore> fallback = [] {
        engine::LogWarning("no save-file store installed; saved values are kept in memory only");
        return platform::SaveFileStore::InMemory();
    }();
    return *fallback;
}

bool FilePrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

bool FilePrefs::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetBool(key, defaultValue);
}
std::int32_t FilePrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
std::uint32_t FilePrefs::GetUint(std::string_view key, std::uint32_t defaultValue) {
    return Store().GetUint(key, defaultValue);
}
std::int64_t FilePrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return Store().GetLong(key, defaultValue);
}
std::string FilePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void FilePrefs::SetBool(std::string_view key, bool value) {
    Store().SetBool(key, value);
}
void FilePrefs::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}
void FilePrefs::SetUint(std::string_view key, std::uint32_t value) {
    Store().SetUint(key, value);
}
void FilePrefs::SetLong(std::string_view key, std::int64_t value) {
    Store().SetLong(key, value);
}
void FilePrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

// On the fallback this still leaves nothing for the next start.
void FilePrefs::ManualySave() {
    Store().ManualySave();
}
