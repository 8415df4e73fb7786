#pragma once
// Drives a running game as a player and a tester would: steps frames, moves time, taps objects
// through the real input routing, types, presses back, pauses and resumes the app, reads labels,
// dumps the object tree and takes screenshots. Both `--script` files and integration tests use it.
//
// The driver does not own the frame loop: the app (or a test) hands it a function that runs one
// whole frame, so scripted frames are exactly the frames a player gets.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/automation/Script.h"

namespace engine {
class Engine;
class GameObject;
class UiSystem;
}  // namespace engine

namespace engine::automation {

class AutomationDriver {
public:
    struct Hooks {
        std::function<void()> runFrame;               // one whole frame; required
        std::function<std::string()> storedData;      // stored data as JSON text, for dump
        std::function<void(bool paused)> onAppPause;  // app pause/resume beyond the engine (flushes)
        // Opens a view by its catalogue name with its context's data; empty, or why it could not.
        std::function<std::string(const std::string& type,
                                  const std::vector<std::pair<std::string, std::string>>& values)>
            openView;
    };

    // ui may be null (no display): the commands that need one then fail with that reason.
    AutomationDriver(Engine& engine, UiSystem* ui, Hooks hooks);

    // Each returns an empty text on success, else the reason it failed.
    std::string RunFrames(long count);
    std::string Wait(double seconds);
    std::string WaitUntilText(std::string_view path, std::string_view text, double limitSeconds);
    std::string Tap(std::string_view path);
    std::string TapText(std::string_view text);
    std::string Type(std::string_view path, std::string_view text);
    std::string PressBack();
    // A drag from the centre of the object by (dx, dy) canvas units over DRAG_STEPS frames.
    std::string Drag(std::string_view path, double dx, double dy);
    std::string Scroll(std::string_view path, double lines);
    static constexpr int DRAG_STEPS = 12;
    std::string SetAppPaused(bool paused);
    std::string Quit();
    std::string SetClock(std::string_view localDateTime);
    std::string AdvanceClock(double seconds);
    std::string ExpectText(std::string_view path, std::string_view text);
    std::string ExpectActive(std::string_view path, bool active);
    std::string Screenshot(const std::string& file);
    std::string Dump(const std::string& file);
    void Log(std::string_view text);
    std::string OpenView(const std::string& type,
                         const std::vector<std::pair<std::string, std::string>>& values);

    std::string Execute(const Command& command);
    // Runs every command in order, stopping at the first failure: empty, or
    // "line N: <line>: <reason>". Stops early (successfully) when the game quits.
    std::string RunScript(const ParsedScript& script);

    // The object tree and stored data, as written by dump.
    std::string DumpText() const;

private:
    GameObject* FindObject(std::string_view path, std::string& error) const;
    std::string ReadLabel(std::string_view path, std::string& text) const;
    std::string NeedUi() const;

    Engine& _engine;
    UiSystem* _ui;
    Hooks _hooks;
};

}  // namespace engine::automation
