#pragma once
// The size of the display the UI draws on, in pixels, as the last frame saw it. Game code reads
// it where it would ask the platform for the screen size.
#include "engine/core/Vector2.h"

namespace engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vector2 Size() { return {float(_width), float(_height)}; }
    // Set by the display owner whenever the output size is known.
    static void SetSize(int width, int height) {
        if (width > 0 && height > 0) {
            _width = width;
            _height = height;
        }
    }

private:
    static inline int _width = 540;
    static inline int _height = 960;
};

}  // namespace engine
