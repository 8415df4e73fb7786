/*
 * Turns command-line options into a run of the game and an exit status, in stages that can stop
 * early. Options, time zone, start time, script and settings are checked first; then the data
 * services are opened, and the clock, engine, resources, display and sound are built around them.
 * One frame function serves both the plain loop and the automation script, so the two share pacing
 * and frame counting. When either ends, the engine is shut down before the stores are saved.
 * Declaration order matters: destruction runs backwards, and the engine's callbacks hold
 * references to the services.
 */
#include "app/Program.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/AssetFolders.h"
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/GameScenes.h"
#include "app/SavedDataReport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/Script.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/LargeAllocations.h"
#include "engine/resources/ResourceLocator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/launch/GameSetup.h"
#include "game/launch/ViewOpener.h"
#include "platform/DesktopServices.h"
#include "platform/LogToStandardError.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/storage/ClipCache.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

#ifndef LYRICANTO_VERSION
#define LYRICANTO_VERSION "0.0.0"
#endif

namespace app {
namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;
// Kept apart from EXIT_FAILED so that a caller can tell a data folder in use from a start that
// failed.
constexpr int EXIT_ALREADY_RUNNING = 3;

// Hands the status back so that a caller can report and leave in a single return statement.
int Fail(int status, const std::string& message) {
    std::cerr << "lyricanto: " << message << '\n';
    return status;
}

// The error_code overload keeps an unreadable link from throwing; the current directory then
// stands in for the program's folder.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// The settings file, or the built-in defaults. Without a file, a dev server that has not made
// its CA yet is no reason to refuse to start: requests fail with a clear error until it has.
std::optional<platform::Settings> LoadSettings(const CommandLine& o, std::string& error) {
    // A file named explicitly must load: its failure ends the start, unlike a failure of the
    // defaults below.
    if (!o.settingsFile.empty()) {
        auto loaded = platform::Settings::LoadFile(o.settingsFile);
        if (!loaded) {
            error = "settings " + loaded.ErrorMessage();  // it names the file
            return std::nullopt;
        }
        return std::move(loaded.Value());
    }
    auto defaults = platform::Settings::LoadDefaults();
    if (defaults) return std::move(defaults.Value());
    std::cerr << "lyricanto: note: " << defaults.ErrorMessage()
              << " (start lyricanto-devserver once; until then requests to it fail)\n";
    return platform::Settings();
}

// Reads the stores and changes nothing: no folder or file is made, and damage is reported in the
// document rather than repaired.
int PrintSavedData(const std::filesystem::path& folder, const platform::Settings& settings) {
    engine::LogInfo("stored data of {}: only reading", folder.string());
    std::vector<std::string> problems;
    // An empty store to report from when the real one cannot be opened. The save file and clip
    // cache are then still shown, and the failure appears under the report's problems, with exit
    // status 0.
    platform::MemoryPreferenceStore none;
    auto preferences =
        platform::SqlitePreferenceStore::OpenReadOnly(folder / platform::SqlitePreferenceStore::FILE_NAME);
    if (!preferences) problems.push_back("preference store: " + preferences.ErrorMessage());
    const auto saveFile = platform::SaveFileStore::OpenReadOnly(folder / platform::SaveFileStore::FILE_NAME);
    if (!saveFile->Problem().empty())
        problems.push_back("save file " + saveFile->Path().string() + " is unreadable (" +
                           saveFile->Problem() + ")");
    const platform::IPreferenceStore& shown =
        preferences ? static_cast<const platform::IPreferenceStore&>(**preferences) : none;
    const platform::ClipCache clips(folder / platform::ClipCache::FOLDER_NAME, settings.ClipCacheBytes());
    std::cout << SavedDataReport(shown, *saveFile, &clips, problems) << '\n';
    return 0;
}

// The month must already be within 1 to 12, because it indexes the table. Century years are leap
// only when divisible by 400: February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

// Gives the starting instant in Unix milliseconds, reading --now as wall-clock time in the given
// zone. On bad input it fills the error and returns nothing.
std::optional<int64_t> StartUnixMillis(const CommandLine& o, const engine::TimeZone& zone,
                                       std::string& error) {
    if (o.now.empty()) return engine::SystemClock(zone).UnixMillis();
    engine::LocalDateTime local;
    // The order of these tests matters: all six fields must be read, and the month range checked,
    // before DaysInMonth is called. For example, 2023-02-29 passes the month test and is then
    // refused, as that month has 28 days.
    if (std::sscanf(o.now.c_str(), "%d-%d-%dT%d:%d:%d", &local.year, &local.month, &local.day, &local.hour,
                    &local.minute, &local.second) != 6 ||
        local.month < 1 || local.month > 12 || local.day < 1 ||
        local.day > DaysInMonth(local.year, local.month) || local.hour < 0 || local.hour > 23 ||
        local.minute < 0 || local.minute > 59 || local.second < 0 || local.second > 59) {
        error = "--now is not a valid local time: " + o.now;
        return std::nullopt;
    }
    return zone.ToUnixMillis(local);
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, const ProgramHooks& hooks) {
    platform::LogToStandardError();
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) return Fail(EXIT_USAGE, parsed.error);
    const CommandLine& o = parsed.options;
    if (o.help) {
        std::cout << HelpText();
        return 0;
    }
    if (o.version) {
        std::cout << "lyricanto " << LYRICANTO_VERSION << '\n';
        return 0;
    }
    if (!o.logLevel.empty()) engine::Log::ForceLevel(*engine::Log::ParseLevel(o.logLevel));
    engine::Log::AlignDefaultLogger();

    // Settled before the start time, since the same --now text means a different instant in
    // another zone.
    engine::TimeZone zone = engine::TimeZone::System();
    if (!o.timeZone.empty()) {
        auto loaded = engine::TimeZone::Load(o.timeZone);
        if (!loaded) return Fail(EXIT_USAGE, "unknown time zone " + o.timeZone);
        zone = *loaded;
    }
    std::string error;
    const std::optional<int64_t> startMillis = StartUnixMillis(o, zone, error);
    if (!startMillis) return Fail(EXIT_USAGE, error);

    // Read the script before anything starts, so a missing or malformed one costs nothing.
    engine::automation::ParsedScript script;
    if (!o.scriptFile.empty()) {
        std::ifstream in(o.scriptFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        script = engine::automation::ParseScript(text.str());
        if (!script.error.empty()) return Fail(EXIT_FAILED, o.scriptFile + ": " + script.error);
    }

    std::optional<platform::Settings> settings = LoadSettings(o, error);
    if (!settings) return Fail(EXIT_USAGE, error);

    const std::filesystem::path dataFolder =
        o.dataDir.empty() ? platform::DataFolder::DefaultPath() : std::filesystem::path(o.dataDir);
    // The services are created before the engine, so the engine is looked up at each call and the
    // count is 0 until one exists.
    auto frameCount = []() -> int64_t {
        const engine::Engine* current = engine::Engine::CurrentOrNull();
        return current ? current->GetTime().FrameCount64() : 0;
    };
    // Returns before DesktopServices::Create, so a report uses only the read-only openings and
    // does not go through the step that can refuse a folder in use.
    if (o.printSavedData) return PrintSavedData(dataFolder, *settings);
    // Filled in through the pointer passed to Create; it decides between exit status 3 and 1 when
    // creation fails.
    bool folderInUse = false;
    auto made =
        platform::DesktopServices::Create(*settings, {dataFolder, o.analyticsLog, frameCount, &folderInUse});
    if (!made) return Fail(folderInUse ? EXIT_ALREADY_RUNNING : EXIT_FAILED, made.ErrorMessage());
    platform::DesktopServices& services = **made;
    platform::ScopedServices servicesInForce(services.GetServices());
    auto storedData = [&services] {
        return SavedDataReport(services.Preferences(), services.SaveFile(), &services.Clips());
    };

    // Tests whether a seed was given, not its value, so a seed of 0 counts. It comes before the
    // engine and the first scene exist, so their random draws follow the seed.
    if (o.seed) engine::Random::InitState(*o.seed);

    // One clock for both modes: headless frames step it by the fixed step; a window moves it by
    // the real time that passed. Either way --now and the script's clock commands apply.
    auto clock = std::make_unique<engine::ManualClock>(o.fixedStep, *startMillis, zone);
    // Taken before ownership moves into the engine. Moving the unique_ptr leaves the clock object
    // where it is, so this reference holds for as long as the engine keeps the clock.
    engine::ManualClock& manualClock = *clock;
    // With stepping off, a window's game time comes from the Advance call in runFrame.
    if (!o.headless) manualClock.SetStepping(false);
    engine::Engine engine(std::move(clock));
    engine.AddPlatformPoller([&services] { services.BeginFrame(); });
    engine.AddEndOfFrameHook([&services] { services.EndFrame(); });

    std::filesystem::path assetsRoot = o.assetsDir;
    if (assetsRoot.empty()) {
        auto found = FindAssetsRoot(ExecutableFolder());
        if (!found) return Fail(EXIT_FAILED, "cannot find the game's assets; give --assets DIR");
        assetsRoot = *found;
    }
    engine::KeepLargeAllocationsReturnable();
    engine::Resources resources(assetsRoot);
    engine::Resources::SetCurrent(&resources);
    // The packed tables are built from data/ into the build tree, beside the packaged assets.
    const std::optional<std::filesystem::path> built = FindBuiltResources(ExecutableFolder());
    if (built) resources.Locator().AddResourcesDir(*built);
    engine::LogInfo("assets {}; built resources {}", assetsRoot.string(), built ? built->string() : "none");
    game::RegisterGameComponents(engine::ComponentRegistry::Default());
    game::InstallGameHooks();

    engine::UiSystemOptions uiOptions;
    uiOptions.headless = o.headless;
    uiOptions.width = o.windowWidth;
    uiOptions.height = o.windowHeight;
    uiOptions.vsync = !o.fast;
    auto ui = engine::UiSystem::Create(engine, uiOptions);
    if (!ui)
        return Fail(EXIT_FAILED,
                    (o.headless ? "cannot draw off-screen: " : "cannot open a window: ") + ui.ErrorMessage());
    std::string audioProblem;
    // Failing to get sound output does not stop the start: the reason is printed as a note and the
    // run goes on.
    engine::AudioSystem audio(engine, engine::AudioSystem::CreateOutput(!o.headless, &audioProblem));
    if (!audioProblem.empty()) std::cerr << "lyricanto: note: no sound: " << audioProblem << '\n';

    // Going to the background saves everything, as a phone app must before it may be killed.
    auto onAppPause = [&services](bool paused) {
        if (!paused) return;
        services.Preferences().Save();
        services.SaveFile().ManualySave();
    };
    (*ui)->onDisplayEvents = [&](const engine::DisplayEvents& events) {
        // The engine is paused before the save, so anything stored in response to the pause is
        // included. If one batch reports focus both lost and gained, the data is saved and the
        // engine ends up unpaused.
        if (events.quitRequested) engine.RequestQuit();
        if (events.focusLost) {
            engine.SetApplicationPaused(true);
            onAppPause(true);
        }
        if (events.focusGained) engine.SetApplicationPaused(false);
    };

    const std::string firstScene = RegisterScenes(engine, resources);
    if (firstScene.empty()) return Fail(EXIT_FAILED, "no scene to start in " + assetsRoot.string());
    engine.Scenes().LoadScene(firstScene);

    FramePacer pacer;
    int64_t framesRun = 0;
    // The order within a frame matters: a window's clock moves first, the frame runs and is
    // counted, the hook sees the finished frame, and the wait comes last.
    auto runFrame = [&] {
        // The first delta is 0, so time spent loading before the first frame does not appear as a
        // jump in game time.
        if (!o.headless) manualClock.Advance(pacer.TakeRealDelta());
        engine.RunFrame();
        ++framesRun;
        // Only requests the quit; the loop notices it before its next frame. With --frames 3, the
        // third call raises the count to 3 and no fourth frame follows in the plain loop.
        if (o.frames && framesRun >= *o.frames) engine.RequestQuit();
        if (hooks.afterFrame) hooks.afterFrame(engine, **ui);
        // Fast-forwarding never outruns the network or the background worker (clip decoding):
        // while either has work out, frames keep real time, so a scripted run sees answers after
        // the game time a player would wait for them.
        const platform::IHttpClient* http = services.GetServices().http;
        const bool waiting =
            o.fast && ((http && http->PendingCount() > 0) || engine::BackgroundWork::PendingCount() > 0);
        // With the default step of 1/60 second, a fast headless run does not sleep while idle, but
        // takes about 16.7 ms a frame while a request is pending. A fast window needs no such
        // wait, as its clock already follows real time.
        if (o.headless && (!o.fast || waiting)) pacer.WaitFor(o.fixedStep);
        if (!o.headless && !o.fast)
            pacer.WaitFor(1.0 / (engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : 60));
    };

    int status = 0;
    if (!o.scriptFile.empty()) {
        // The driver is given runFrame itself, so scripted frames pass through the same clock,
        // limit and pacing. RunScript returns an empty string on success; a failure sets the
        // status but still goes through the shutdown and saves below.
        engine::automation::AutomationDriver driver(engine, ui->get(),
                                                    {runFrame, storedData, onAppPause, game::OpenViewByName});
        if (std::string failed = driver.RunScript(script); !failed.empty()) {
            std::cerr << "lyricanto: script " << o.scriptFile << ": " << failed << '\n';
            status = EXIT_FAILED;
        }
    } else {
        while (!engine.QuitRequested())
            runFrame();
    }
    // Runs before the saves, so that values stored during shutdown are written as well.
    engine.Shutdown();
    services.Preferences().Save();
    services.SaveFile().ManualySave();
    return status;
}

}  // namespace app
