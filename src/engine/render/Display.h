#pragma once
// Where frames are drawn: a desktop window, an off-screen surface for headless runs, and later a
// phone's surface. The UI renderer only sees an SDL_Renderer and a size, so a new platform is a new
// back-end, not a change to drawing.
#include <SDL.h>

#include <string>

#include "engine/render/SdlHandles.h"
#include "platform/Result.h"

namespace engine {

class InputQueue;

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// What a poll saw besides input.
struct DisplayEvents {
    bool quitRequested = false;  // the window was closed
    bool resized = false;
    bool focusLost = false;  // the window went to the background
    bool focusGained = false;
    bool exposed = false;  // the window's pixels were lost or shown anew: draw again
};

class Display {
public:
    virtual ~Display() = default;

    virtual SDL_Renderer* Renderer() = 0;
    // Drawable size in pixels (may differ from the window's size on high-density screens).
    virtual PixelSize OutputSize() const = 0;
    virtual bool IsHeadless() const = 0;

    // Moves the platform's pending events into `input` (pointer positions in output pixels).
    virtual DisplayEvents Poll(InputQueue& input) = 0;
    // Shows the drawn frame; a window waits for the display's refresh here when vsync is on.
    virtual void Present() = 0;

    // Text entry for a focused field: shows the on-screen keyboard or IME near `area` (output pixels).
    virtual void StartTextInput(const SDL_Rect& area) { (void)area; }
    virtual void StopTextInput() {}

    // A copy of the drawn frame (call it before Present: a window's back buffer is undefined after).
    platform::Result<SurfacePtr> ReadPixels();
};

// Writes a surface as a PNG file; the error names the path.
platform::Result<bool> SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
