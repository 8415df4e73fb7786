#pragma once
// Turns SDL's input events into ours. Mouse events that SDL synthesises from touches are dropped
// (the touch itself arrives as a finger event), so a tap is never counted twice.
#include <SDL.h>

#include "engine/input/InputQueue.h"

namespace engine {

struct PointerScale {
    float windowToOutputX = 1.0f;  // mouse coordinates are in window points
    float windowToOutputY = 1.0f;
    float outputWidth = 0.0f;  // finger coordinates are normalised 0…1
    float outputHeight = 0.0f;
};

// Pushes what `event` means for input; returns false for events that are not input.
bool TranslateSdlInput(const SDL_Event& event, const PointerScale& scale, InputQueue& input);

}  // namespace engine
