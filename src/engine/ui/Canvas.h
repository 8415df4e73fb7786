#pragma once
// A canvas draws the graphics below it. A root canvas (one with no canvas above it) is either a
// screen-space overlay, drawn above everything cameras draw, or drawn through a camera, which
// then culls it by object layer. A nested canvas draws with its parent unless it overrides
// sorting, in which case it is sorted on its own as if it were a root.
//
// Draw order: cameras by depth, each drawing its canvases; then overlay canvases. Within a group:
// sorting layer, then sorting order, then hierarchy order.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

enum class RenderMode {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
};

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;  // ScreenSpaceCamera; without one the canvas draws as an overlay
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    // Display pixels per canvas unit, as the scaler set it in the last frame (root canvases).
    float ScaleFactor() const { return _scaleFactor; }
    bool IsRootCanvas() const;
    // The root canvas above this one (itself for a root).
    Canvas* RootCanvas();
    // The index of sortingLayerName among the sorting layers.
    int SortingLayerId() const;

    void SetScaleFactor(float factor) { _scaleFactor = factor; }

private:
    float _scaleFactor = 1.0f;
};

// The sorting layers in drawing order. Unknown names sort as "Default".
class SortingLayers {
public:
    static int IndexOf(const std::string& name);
    // Replaces the list; "Default" is kept if missing.
    static void Define(std::initializer_list<const char*> names);
};

}  // namespace engine
