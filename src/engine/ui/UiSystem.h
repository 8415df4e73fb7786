#pragma once
// The UI back-end of one engine: a display (window or off-screen), the renderer drawing the
// loaded scenes' canvases, and the input path into the event system. Create it after the Engine;
// it plugs into the frame itself:
//   step 1 (platform poller): the display's events → InputQueue → EventSystem (and Input);
//   step 7 (render hook): with a window, resolve every frame, but draw and present only a frame
//   that looks different from the one shown (or after the window lost its pixels); present
//   waits for the display's refresh. Headless, nothing is drawn until a screenshot asks for it.
//   Timers, coroutines and tweens run every frame either way.
//
// Automation and tests drive it with the same path a player's input takes (see UiAutomation.h).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

struct UiSystemOptions {
    bool headless = true;
    int width = 540;  // window points, or off-screen pixels
    int height = 960;
    std::string title = "Lyricanto";
    bool vsync = true;
    TextSettings text;  // the font (a setting may name a file)
};

class UiSystem {
public:
    static platform::Result<std::unique_ptr<UiSystem>> Create(Engine& engine, const UiSystemOptions& options);
    // Takes a display made elsewhere (another platform's back-end, or a test's).
    static platform::Result<std::unique_ptr<UiSystem>> Create(Engine& engine,
                                                              std::unique_ptr<Display> display,
                                                              const TextSettings& text = {});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    Engine& GetEngine() { return _engine; }
    Display& GetDisplay() { return *_display; }
    UiRenderer& Renderer() { return *_renderer; }
    EventSystem& Events() { return *_events; }
    // Synthesised input goes here; it is routed in step 1 of the next frame (or by RouteInput).
    InputQueue& Queue() { return _queue; }

    // Routes what is queued now (step 1 does this every frame).
    void RouteInput();
    // Draws a frame of the current state now (without presenting).
    void RenderNow();
    // Draws the current state and writes it as a PNG.
    platform::Result<bool> Screenshot(const std::string& path);

    // Window frames presented and frames that changed nothing and were left undrawn.
    uint64_t PresentedFrames() const { return _presented; }
    uint64_t UnchangedFrames() const { return _unchanged; }

    // Window events besides input: the default closes the app on a window close.
    std::function<void(const DisplayEvents&)> onDisplayEvents;

private:
    UiSystem(Engine& engine, std::unique_ptr<Display> display, std::unique_ptr<UiRenderer> renderer);
    void Poll();
    void RenderHook();
    // Real time since the last resolve that advanced colour fades.
    float TakeSinceLastRender();

    Engine& _engine;
    std::unique_ptr<Display> _display;
    std::unique_ptr<UiRenderer> _renderer;
    std::unique_ptr<EventSystem> _events;
    InputQueue _queue;
    std::vector<InputEvent> _routing;
    Engine::HookId _pollHook = 0;
    Engine::HookId _renderHook = 0;
    // Unscaled time of the last drawing: colour fades advance by the time between drawings, so a
    // headless run, which draws only for screenshots, shows them as far along as a window would.
    double _lastRenderTime = -1.0;
    uint64_t _presented = 0;
    uint64_t _unchanged = 0;
    UiSystem* _previousCurrent = nullptr;
};

}  // namespace engine
