#pragma once
// The key-value preference store: one int, float or string per key. A key holds one type at a
// time; reading it with another type's getter gives that getter's default. Writes are visible to
// later reads at once and reach the device by FlushFrame() (called by the app at the end of every
// frame) or Save() (at once).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/PreferenceMap.h"

namespace platform {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Writes everything written so far to the device now. Returns false if that failed (the
    // values stay in memory and are tried again at the next flush).
    virtual bool Save() = 0;
    // End-of-frame flush: same as Save(), and cheap when nothing was written.
    virtual bool FlushFrame() = 0;

    // False when the device refuses this store's writes (a read-only file): play goes on, and
    // nothing of it is kept.
    virtual bool CanSave() const { return true; }

    // Everything stored, as read back now (for --print-saved-data and dumps). A store that cannot
    // list its values (a test double) shows none.
    virtual const PreferenceMap& Values() const {
        static const PreferenceMap none;
        return none;
    }
};

}  // namespace platform
