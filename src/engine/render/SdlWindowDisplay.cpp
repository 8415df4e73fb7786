#include "engine/render/SdlWindowDisplay.h"

#include "engine/input/InputQueue.h"
#include "engine/input/SdlInputTranslator.h"
#include "platform/device/QuietStandardError.h"

namespace engine {

platform::Result<std::unique_ptr<SdlWindowDisplay>> SdlWindowDisplay::Create(const WindowOptions& options) {
    // The phone's back key must reach us instead of closing the activity; the IME draws its own
    // candidate list.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    {
        // Probing for a display prints the display libraries' own complaints when there is none;
        // the reason we return is the one the player reads.
        platform::QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            return platform::Error{std::string("cannot start the video system: ") + SDL_GetError()};
        }
    }
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::string error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return platform::Error{error};
    }
    RendererPtr renderer;
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (options.softwareOnly) {
        // SDL would otherwise hand the software renderer's pixels to GL as a texture each frame
        // (its choice on Linux), which loads the whole GL driver again. Default priority: the
        // environment still decides when it says.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    } else {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    }
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::string error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return platform::Error{error};
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_StopTextInput();  // SDL starts with text input on; only a focused field wants it
    return std::unique_ptr<SdlWindowDisplay>(new SdlWindowDisplay(std::move(window), std::move(renderer)));
}

// The order matters: the renderer depends on the window, and both need the video subsystem.
// Members would otherwise be destroyed only after this body had already shut it down.
SdlWindowDisplay::~SdlWindowDisplay() {
    _renderer.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelSize SdlWindowDisplay::OutputSize() const {
    // The size stays 0 by 0 if SDL cannot tell it.
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return {w, h};
}

DisplayEvents SdlWindowDisplay::Poll(InputQueue& input) {
    DisplayEvents result;
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(_window.get(), &windowW, &windowH);
    const PixelSize output = OutputSize();
    PointerScale scale;
    scale.windowToOutputX = windowW > 0 ? float(output.width) / float(windowW) : 1.0f;
    scale.windowToOutputY = windowH > 0 ? float(output.height) / float(windowH) : 1.0f;
    scale.outputWidth = float(output.width);
    scale.outputHeight = float(output.height);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                result.quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        result.resized = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        result.exposed = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        result.focusLost = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        result.focusGained = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                result.focusLost = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                result.focusGained = true;
                break;
            default:
                TranslateSdlInput(event, scale, input);
                break;
        }
    }
    return result;
}

void SdlWindowDisplay::StartTextInput(const SDL_Rect& area) {
    // The IME wants window points, not output pixels.
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(_window.get(), &windowW, &windowH);
    const PixelSize output = OutputSize();
    SDL_Rect rect = area;
    if (output.width > 0 && output.height > 0) {
        // Multiplying before dividing keeps the integer arithmetic from losing the ratio: 100 *
        // 540 / 1080 is 50, while 540 / 1080 alone would be 0.
        rect.x = area.x * windowW / output.width;
        rect.y = area.y * windowH / output.height;
        rect.w = area.w * windowW / output.width;
        rect.h = area.h * windowH / output.height;
    }
    // The area is set first, so the keyboard or IME already knows the field's place when it opens.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlWindowDisplay::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace engine
