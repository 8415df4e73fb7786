#pragma once
// The UI of the loaded scenes resolved for one frame: layout applied, every visible graphic with
// its transform, alpha and clip, grouped into canvas batches in draw order. Drawing and pointer
// hit tests both read it, so what is hit is exactly what is drawn on top.
//
// Resolved when needed (render, a pointer event) in two passes. The structure (which objects,
// canvases, groups, masks, layouts and graphics take part, and the batches they form) is walked
// from the tree only when the hierarchy has changed (HierarchyVersion), the screen size changed or
// a canvas started or stopped sorting on its own. Every resolve then places the cached nodes
// again: rectangles, transforms, alpha, clips, layout and draw order follow whatever animations
// did to transforms and colours, without one component search. It holds raw pointers, valid only
// until the hierarchy changes.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Display.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class GameObject;
class GraphicRaycaster;
class LayoutGroup;
class RectMask2D;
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

    // How many times the structure was walked from the tree (a steady frame walks it never).
    uint64_t StructureBuilds() const { return _structureBuilds; }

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
    // One active object of a canvas, with what takes part in resolving it.
    struct Node {
        GameObject* object = nullptr;
        int32_t parent = -1;  // the node it is placed in; -1 for a root canvas
        uint32_t batch = 0;   // index into _sources
        uint32_t hierarchyIndex = 0;
        Canvas* canvas = nullptr;  // the root canvas, or a nested canvas on this object
        bool overrideSorting = false;
        CanvasScaler* scaler = nullptr;               // root canvases
        const GraphicRaycaster* raycaster = nullptr;  // on a canvas object
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
        LayoutGroup* layout = nullptr;
        ContentSizeFitter* fitter = nullptr;
        uint32_t firstGraphic = 0;
        uint32_t graphicCount = 0;
    };
    struct BatchSource {
        Canvas* canvas;
        uint32_t hierarchyIndex;
    };
    struct Pending {
        GameObject* object;
        Canvas* canvas;
        int32_t parent;
        uint32_t hierarchyIndex;
    };
    struct Placed {
        Rect rect;
        State state;
    };

    bool StructureStale(const SceneManager& scenes, PixelSize screen) const;
    void BuildStructure(SceneManager& scenes);
    void FindRootCanvases(GameObject& object);
    void AddRootCanvas(GameObject& object, Canvas& canvas, uint32_t hierarchyIndex);
    uint32_t AddNode(GameObject& object, int32_t parent, uint32_t batch, uint32_t hierarchyIndex,
                     Canvas* canvas);
    void AddChildren(uint32_t node);
    void CollectCamera(GameObject& object);

    void Place();
    void PlaceRoot(const Node& node, Placed& placed) const;
    void PlaceChild(const Node& node, Placed& placed) const;
    void ApplyOwn(const Node& node, Placed& placed);
    void OpenBatch(const Node& node, const State& state);
    void SortBatches();

    PixelSize _screen;
    // The structure, and what it was built from.
    uint64_t _structureVersion = 0;
    const SceneManager* _structureScenes = nullptr;
    PixelSize _structureScreen;
    uint64_t _structureBuilds = 0;
    uint32_t _hierarchyCounter = 0;
    std::vector<Node> _nodes;
    std::vector<Graphic*> _graphics;
    std::vector<BatchSource> _sources;
    std::vector<Camera*> _cameraSources;
    std::vector<Pending> _pending;
    // This resolve.
    std::vector<Placed> _placed;
    std::vector<CanvasBatch> _batches;
    std::vector<CanvasBatch> _sorted;
    std::vector<DrawItem> _items;
    std::vector<DrawItem> _unsortedItems;
    std::vector<SDL_Rect> _clips;
    std::vector<Camera*> _cameras;
};

}  // namespace engine
