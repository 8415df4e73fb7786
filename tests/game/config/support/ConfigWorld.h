#pragma once
// One lifetime of the game's data layer, as the program has it: a headless engine on a manual
// clock (in a time zone of the test's choosing), the packaged resources plus the tables the
// build packed, and the preference and save-file stores, either in memory or the real SQLite
// and save-file stores in a data folder. Destroying the world ends the lifetime as quitting the
// program does (quit notification, stores flushed and closed, every singleton slot emptied), so
// a second world on the same folder is the next launch.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "platform/Services.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

class ConfigWorld {
public:
    struct Options {
        // Default: the source tree's assets with the built resources of this build.
        std::optional<std::filesystem::path> assetsRoot;
        bool withBuiltResources = true;
        // Empty: stores in memory.
        std::filesystem::path dataDir;
        std::string timeZone = "CST-8";  // UTC+8, no daylight saving
        std::int64_t startUnixMillis = engine::ManualClock::DEFAULT_START_UNIX_MILLIS;
    };

    ConfigWorld() : ConfigWorld(Options{}) {}
    explicit ConfigWorld(Options options);
    ~ConfigWorld();
    ConfigWorld(const ConfigWorld&) = delete;
    ConfigWorld& operator=(const ConfigWorld&) = delete;

    static std::filesystem::path SourceAssets();
    static std::filesystem::path BuiltResources();

    engine::Engine& Engine() { return *_engine; }
    engine::ManualClock& Clock() { return *_clock; }
    engine::Resources& Resources() { return *_resources; }
    platform::IPreferenceStore& Preferences() { return *_preferences; }
    platform::SaveFileStore& SaveFile() { return *_saveFile; }

    void Frames(int count = 1);
    // Runs frames until `done` holds (at most `limit` frames); false when it never did.
    template <class F>
    bool RunUntil(F done, int limit = 20) {
        for (int i = 0; i < limit && !done(); ++i)
            Frames();
        return done();
    }
    // The launch's loads: the configuration table, then the text table. False if they never
    // reported back.
    bool LoadTables();

private:
    std::unique_ptr<engine::Resources> _resources;
    std::unique_ptr<platform::IPreferenceStore> _preferences;
    std::unique_ptr<platform::SaveFileStore> _saveFile;
    platform::Services _services;
    std::unique_ptr<platform::ScopedServices> _scope;
    engine::ManualClock* _clock = nullptr;
    std::unique_ptr<engine::Engine> _engine;
};
