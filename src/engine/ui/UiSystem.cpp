/*
 * Ties a display, a renderer and an event system to the engine's frame. Construction registers two
 * engine hooks: one polls the display into _queue and routes it to the event system, the other
 * draws and presents when something changed. Both paths read the engine's scenes through the one
 * renderer. The three parts lean on each other, so they are built display first and torn down
 * display last.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/render/SdlWindowDisplay.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

UiSystem* g_current = nullptr;

}  // namespace

platform::Result<std::unique_ptr<UiSystem>> UiSystem::Create(Engine& engine, const UiSystemOptions& options) {
    std::unique_ptr<Display> display;
    if (options.headless) {
        auto made = HeadlessDisplay::Create(options.width, options.height);
        if (!made) return platform::Error{made.ErrorMessage()};
        display = std::move(made.Value());
    } else {
        WindowOptions window;
        window.title = options.title;
        window.width = options.width;
        window.height = options.height;
        window.vsync = options.vsync;
        auto made = SdlWindowDisplay::Create(window);
        if (!made) return platform::Error{made.ErrorMessage()};
        display = std::move(made.Value());
    }
    return Create(engine, std::move(display), options.text);
}

platform::Result<std::unique_ptr<UiSystem>> UiSystem::Create(Engine& engine, std::unique_ptr<Display> display,
                                                             const TextSettings& text) {
    if (!display) return platform::Error{"no display"};
    auto renderer = UiRenderer::Create(*display, text);
    if (!renderer) return platform::Error{renderer.ErrorMessage()};
    // The constructor is private, so make_unique can't reach it. The renderer was made from
    // *display; moving the unique_ptr leaves the Display object at the same address.
    return std::unique_ptr<UiSystem>(new UiSystem(engine, std::move(display), std::move(renderer.Value())));
}

UiSystem::UiSystem(Engine& engine, std::unique_ptr<Display> display, std::unique_ptr<UiRenderer> renderer)
    : _engine(engine), _display(std::move(display)), _renderer(std::move(renderer)) {
    // Resolving before handing out the frame lets events be matched against the scenes as they are
    // now, not as last drawn.
    _events = std::make_unique<EventSystem>([this]() -> const UiFrame& {
        _renderer->Resolve(_engine.Scenes());
        return _renderer->Frame();
    });
    _events->onStartTextInput = [this](const SDL_Rect& area) { _display->StartTextInput(area); };
    _events->onStopTextInput = [this]() { _display->StopTextInput(); };
    onDisplayEvents = [this](const DisplayEvents& e) {
        if (e.quitRequested) _engine.RequestQuit();
    };
    const PixelSize size = _display->OutputSize();
    Screen::SetSize(size.width, size.height);
    Input::Reset();
    _pollHook = _engine.AddPlatformPoller([this]() { Poll(); });
    _renderHook = _engine.AddRenderHook([this]() { RenderHook(); });
    // Systems nest: with A made before B, destroying B makes A current again.
    _previousCurrent = g_current;
    g_current = this;
}

UiSystem::~UiSystem() {
    // Hooks go first, so the engine can't call into a half-destroyed system. The event system goes
    // before the renderer and display its callbacks use.
    _engine.RemoveHook(_pollHook);
    _engine.RemoveHook(_renderHook);
    if (g_current == this) g_current = _previousCurrent;
    _events.reset();
    _renderer.reset();
    _display.reset();
}

UiSystem* UiSystem::Current() {
    return g_current;
}

void UiSystem::Poll() {
    const DisplayEvents happened = _display->Poll(_queue);
    if (happened.resized || happened.exposed || happened.focusGained) _renderer->Invalidate();
    // An expose alone only invalidates the renderer; the callback isn't told of it.
    if (onDisplayEvents &&
        (happened.quitRequested || happened.resized || happened.focusLost || happened.focusGained)) {
        onDisplayEvents(happened);
    }
    RouteInput();
}

void UiSystem::RouteInput() {
    if (_queue.Empty()) return;
    // Events move to _routing before processing, so input that a handler queues meanwhile waits in
    // _queue for the next call.
    _queue.TakeAll(_routing);
    _events->Process(_routing);
    _routing.clear();
}

// Reading restarts the interval, so call it once per drawing: last 2.0 and now 2.5 give 0.5, and a
// second call in that frame gives 0.
float UiSystem::TakeSinceLastRender() {
    const Time& time = _engine.GetTime();
    const double now = time.UnscaledTimeAsDouble();
    // Before the first render every fade began after the start: all the time since then has passed
    // for it (a headless run renders first at its first screenshot, maybe many frames in).
    const double since = _lastRenderTime < 0.0 ? now : now - _lastRenderTime;
    const float sinceLast = static_cast<float>(std::max(0.0, since));
    _lastRenderTime = now;
    return sinceLast;
}

void UiSystem::RenderNow() {
    _renderer->Render(_engine.Scenes(), TakeSinceLastRender());
}

void UiSystem::RenderHook() {
    // Returning before the time is taken lets it add up until a screenshot draws.
    if (_display->IsHeadless()) return;
    if (!_renderer->Prepare(_engine.Scenes(), TakeSinceLastRender())) {
        ++_unchanged;
        return;
    }
    _renderer->Draw();
    _display->Present();
    ++_presented;
}

platform::Result<bool> UiSystem::Screenshot(const std::string& path) {
    RenderNow();
    return _renderer->SaveScreenshot(path);
}

}  // namespace engine
