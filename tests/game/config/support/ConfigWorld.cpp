/*
 * Assembles the engine, clock, stores and resources for a test and takes them down again. The
 * constructor clears process-wide state, chooses the stores, publishes them through a scope, then
 * builds the engine and loads an empty scene. The destructor undoes this in a deliberate order,
 * because the engine, the singletons and the stores reach each other through shared pointers.
 * LoadTables works on a finished world and pumps frames until both loads report back.
 */
#include "game/config/support/ConfigWorld.h"

#include <stdexcept>

#include "game/ads/ADDefine.h"
#include "game/config/CorvexConfig.h"
#include "game/launch/Message.h"
#include "game/launch/SingletonRegistry.h"
#include "game/ui/LangProxy.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

// Singletons, message listeners and the ad cache outlive a world, so they are cleared at both ends
// and one test cannot leak into the next.
void FreshProcessState() {
    singleton_registry::ResetAll();
    Message::RemoveAllListeners();
    ADDefine::ResetCache();
}

}  // namespace

std::filesystem::path ConfigWorld::SourceAssets() {
    return std::filesystem::path(LYRICANTO_SOURCE_DIR) / "assets";
}
std::filesystem::path ConfigWorld::BuiltResources() {
    return std::filesystem::path(LYRICANTO_BINARY_DIR) / "built-assets" / "Resources";
}

ConfigWorld::ConfigWorld(Options options) {
    FreshProcessState();
    if (options.dataDir.empty()) {
        _preferences = std::make_unique<platform::MemoryPreferenceStore>();
        _saveFile = platform::SaveFileStore::InMemory();
    } else {
        std::filesystem::create_directories(options.dataDir);
        auto opened = platform::SqlitePreferenceStore::Open(options.dataDir /
                                                            platform::SqlitePreferenceStore::FILE_NAME);
        if (!opened) throw std::runtime_error("cannot open the preference store: " + opened.ErrorMessage());
        _preferences = std::move(opened.Value());
        _saveFile = platform::SaveFileStore::Open(options.dataDir / platform::SaveFileStore::FILE_NAME);
    }
    _services.preferences = _preferences.get();
    _services.saveFile = _saveFile.get();
    // Both pointers must be filled in before the scope is made.
    _scope = std::make_unique<platform::ScopedServices>(_services);

    auto clock =
        std::make_unique<engine::ManualClock>(engine::ManualClock::DEFAULT_STEP, options.startUnixMillis);
    if (!clock->SetTimeZone(options.timeZone)) throw std::runtime_error("unknown zone " + options.timeZone);
    // The engine takes ownership on the next line, so this raw pointer is valid only while _engine
    // lives.
    _clock = clock.get();
    _engine = std::make_unique<engine::Engine>(std::move(clock));
    _engine->AddEndOfFrameHook([this] { _preferences->FlushFrame(); });

    _resources = std::make_unique<engine::Resources>(options.assetsRoot.value_or(SourceAssets()));
    if (options.withBuiltResources) _resources->Locator().AddResourcesDir(BuiltResources());
    engine::Resources::SetCurrent(_resources.get());
    _engine->Scenes().Register("SampleScene", [](engine::Scene&) {});
    _engine->Scenes().LoadScene("SampleScene");
    Frames();
}

ConfigWorld::~ConfigWorld() {
    // Quitting comes first so that preferences written during it are still covered by the Save
    // below.
    _engine->Shutdown();
    _preferences->Save();
    engine::Resources::SetCurrent(nullptr);
    _engine.reset();
    FreshProcessState();
    // The services go last, after the engine and the singletons that may use them.
    _scope.reset();
}

void ConfigWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        _engine->RunFrame();
}

bool ConfigWorld::LoadTables() {
    bool done = false;
    // The text table starts loading only from the configuration table's callback, so done means
    // that both have reported.
    CorvexConfig::Instance()->Init([&done] { LangProxy::Instance()->Init([&done] { done = true; }); });
    return RunUntil([&done] { return done; });
}
