#pragma once
// A preference store that keeps everything in memory and never touches the device: for tests
// and for runs that must leave no trace.
#include "platform/storage/PreferenceMap.h"
#include "platform/storage/PreferenceStore.h"

namespace platform {

class MemoryPreferenceStore final : public IPreferenceStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override {
        return _values.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return _values.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return _values.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, std::int32_t value) override { _values.Set(key, value); }
    void SetFloat(std::string_view key, float value) override { _values.Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        _values.Set(key, std::string(value));
    }
    bool HasKey(std::string_view key) const override { return _values.Has(key); }
    void DeleteKey(std::string_view key) override { _values.Erase(key); }
    bool Save() override { return _canSave; }
    bool FlushFrame() override { return _canSave; }
    const PreferenceMap& Values() const override { return _values; }
    bool CanSave() const override { return _canSave; }
    // Behaves as a store on a device that refuses writes (values still read back this run).
    void RefuseSaves() { _canSave = false; }

private:
    PreferenceMap _values;
    bool _canSave = true;
};

}  // namespace platform
