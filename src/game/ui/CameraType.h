#pragma once
// The kind of canvas a view is drawn on. Numbered as stored elsewhere; members never move.
#include <cstdint>

namespace UI {

enum class CameraType : std::int32_t {
    Normal = 0,   // a full screen through the UI camera; hides the views below it
    Dialog = 1,   // a pop-up through the UI camera; the views below stay drawn
    Overlay = 2,  // a screen-space overlay above everything the cameras draw
};

}  // namespace UI
