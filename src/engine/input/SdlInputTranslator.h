#pragma once
// Turns SDL's input events into ours. Mouse events that SDL synthesises from touches are dropped
// (the touch itself arrives as a finger event), so a tap is never counted twice.
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <string>

#include "engine/input/InputQueue.h"

namespace engine {

struct PointerScale {
    float windowToOutputX = 1.0f;  // mouse coordinates are in window points
    float windowToOutputY = 1.0f;
    float outputWidth = 0.0f;  // finger coordinates are normalised 0…1
    float outputHeight = 0.0f;
};

// The text a paste inserts: SDL's clipboard (empty when it holds no text).
std::string SdlClipboardText();

// At most this many bytes of a paste reach a field (cut at a character boundary).
inline constexpr size_t MAX_PASTE_BYTES = 4096;

// Pushes what `event` means for input; returns false for events that are not input. Ctrl+V and
// Shift+Insert paste: the clipboard's text arrives as typed text, so a field filters it as it
// filters typing.
bool TranslateSdlInput(const SDL_Event& event, const PointerScale& scale, InputQueue& input,
                       const std::function<std::string()>& clipboard = SdlClipboardText);

}  // namespace engine
