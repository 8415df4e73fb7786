#pragma once
// The UI of the loaded scenes resolved for one frame: layout applied, every visible graphic with
// its transform, alpha and clip, grouped into canvas batches in draw order. Drawing and pointer
// hit tests both read it, so what is hit is exactly what is drawn on top.
//
// Built fresh when needed (render, a pointer event): it holds raw pointers, valid only until the
// scene changes.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Display.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class SceneManager;

struct CanvasBatch {
    Canvas* canvas = nullptr;  // a root canvas or a nested one that overrides sorting
    Camera* camera = nullptr;  // null: a screen-space overlay
    float cameraDepth = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    uint32_t hierarchyIndex = 0;
    uint32_t firstItem = 0;
    uint32_t itemCount = 0;
    bool culled = false;   // the camera does not draw its layer, or the camera is off
    bool raycasts = true;  // false under a disabled GraphicRaycaster
};

struct RaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    explicit operator bool() const { return gameObject != nullptr; }
};

class UiFrame {
public:
    void Build(SceneManager& scenes, PixelSize screen);

    // Batches in draw order; each names its items.
    const std::vector<CanvasBatch>& Batches() const { return _batches; }
    const std::vector<DrawItem>& Items() const { return _items; }
    const std::vector<SDL_Rect>& Clips() const { return _clips; }
    // Active, enabled cameras by depth.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    PixelSize Screen() const { return _screen; }

    // The top-most graphic that takes pointer hits at (x, y) display pixels (y down).
    RaycastHit Raycast(float x, float y) const;
    // Whether a drawn item's rectangle contains the display point (clip included).
    bool Contains(const DrawItem& item, float x, float y) const;
    // The item of a graphic, null when it is not drawn this frame.
    const DrawItem* FindItem(const Graphic* graphic) const;

private:
    struct State {
        Affine2D toScreen;
        float alpha = 1.0f;
        float pixelsPerUnit = 1.0f;
        int clip = -1;
        bool blocksRaycasts = true;
        bool culled = false;
        bool raycasts = true;
        Camera* camera = nullptr;
    };
    struct Pending {
        GameObject* object;
        Canvas* canvas;
        Rect rect;
        State state;
        uint32_t hierarchyIndex;
    };

    void FindRootCanvases(GameObject& object);
    void BuildRootBatch(GameObject& object, Canvas& canvas, uint32_t hierarchyIndex);
    uint32_t OpenBatch(Canvas& canvas, const State& state, uint32_t hierarchyIndex);
    void Visit(GameObject& object, const Rect& rect, State state, uint32_t batch);
    void CollectCamera(GameObject& object);
    void SortBatches();

    PixelSize _screen;
    uint32_t _hierarchyCounter = 0;
    std::vector<CanvasBatch> _batches;
    std::vector<CanvasBatch> _sorted;
    std::vector<DrawItem> _items;
    std::vector<DrawItem> _unsortedItems;
    std::vector<SDL_Rect> _clips;
    std::vector<Camera*> _cameras;
    std::vector<Pending> _pending;
};

}  // namespace engine
