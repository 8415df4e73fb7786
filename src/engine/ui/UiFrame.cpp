/*
 * Flattens the object trees of the scenes into a list of nodes and turns that list into sorted
 * batches of draw items. Build walks the trees again only when StructureStale says so, then Place
 * runs over the nodes front to back on each call. The list holds parents before their children and
 * keeps the nodes of a batch together, so a node can read its parent's finished placement and a
 * batch's items come out as one run. SortBatches finally puts the batches in draw order and copies
 * the items to match, which Raycast then reads backwards.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// Finds the first component of the type that is enabled and not being destroyed; a disabled one
// does not hide an enabled one after it.
template <class T>
T* EnabledComponent(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsDestroying()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            if (typed->Enabled()) return typed;
        }
    }
    return nullptr;
}

// A canvas without a raycaster takes hits; only one that is present and disabled blocks them.
bool RaycasterAllows(const GraphicRaycaster* raycaster) {
    return raycaster == nullptr || raycaster->Enabled();
}

// The upright pixel box around the four transformed corners, so a rotated rectangle yields its
// bounding box. Minimum and maximum are searched because the y flip and rotation change which
// corner is which.
SDL_Rect ScreenBounds(const Affine2D& m, const Rect& r) {
    const Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                                m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int x0 = int(std::lround(minX));
    const int y0 = int(std::lround(minY));
    // The edges are rounded and the size taken from them, so rectangles that share an edge still
    // meet. From 10.4 to 20.6 gives x = 10 and width 11, where rounding the width 10.2 would give
    // 10.
    return {x0, y0, int(std::lround(maxX)) - x0, int(std::lround(maxY)) - y0};
}

// Stable and allocation-free (std::stable_sort takes a buffer every call); a frame has a handful
// of canvases and cameras.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
    for (size_t i = 1; i < v.size(); ++i) {
        T item = v[i];
        size_t j = i;
        // An item moves only past strictly greater ones, so equal items keep their order.
        for (; j > 0 && less(item, v[j - 1]); --j)
            v[j] = v[j - 1];
        v[j] = item;
    }
}

}  // namespace

void UiFrame::Build(SceneManager& scenes, PixelSize screen) {
    // Set first, as BuildStructure records it as the size the structure was built for.
    _screen = screen;
    if (StructureStale(scenes, screen)) BuildStructure(scenes);
    Place();
}

bool UiFrame::StructureStale(const SceneManager& scenes, PixelSize screen) const {
    // This test must come before the loop: the nodes hold raw pointers, which may be followed only
    // while the hierarchy version is unchanged.
    if (_structureVersion != HierarchyVersion::Current() || _structureScenes != &scenes ||
        !(_structureScreen == screen))
        return true;
    // Whether a nested canvas sorts on its own decides the batches; it is a plain field.
    for (const Node& node : _nodes) {
        // Root canvases are left out because they open a batch of their own whatever the field
        // says.
        if (node.canvas && node.parent >= 0 && node.canvas->overrideSorting != node.overrideSorting)
            return true;
    }
    return false;
}

void UiFrame::BuildStructure(SceneManager& scenes) {
    ++_structureBuilds;
    _structureVersion = HierarchyVersion::Current();
    _structureScenes = &scenes;
    _structureScreen = _screen;
    _hierarchyCounter = 0;
    _nodes.clear();
    _graphics.clear();
    _sources.clear();
    _cameraSources.clear();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        Scene* scene = scenes.GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (const auto& root : scene->RootGameObjects())
            FindRootCanvases(*root);
    }
    // Walked last, so persistent objects get the highest hierarchy indices and are drawn over
    // loaded scenes when all other sort keys tie.
    for (const auto& root : scenes.PersistentScene().RootGameObjects())
        FindRootCanvases(*root);
}

void UiFrame::CollectCamera(GameObject& object) {
    if (Camera* camera = EnabledComponent<Camera>(object)) _cameraSources.push_back(camera);
}

// Descends until it meets an enabled canvas and leaves that whole subtree to AddRootCanvas. A
// disabled canvas is passed through, so an enabled one below it becomes a root.
void UiFrame::FindRootCanvases(GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    const uint32_t index = _hierarchyCounter++;
    CollectCamera(object);
    if (Canvas* canvas = EnabledComponent<Canvas>(object)) {
        AddRootCanvas(object, *canvas, index);
        return;
    }
    for (const auto& child : object.Children())
        FindRootCanvases(*child);
}

// Adds the canvas with its subtree as one batch, then one further batch for each canvas below it
// that overrides sorting.
void UiFrame::AddRootCanvas(GameObject& object, Canvas& canvas, uint32_t hierarchyIndex) {
    _pending.clear();
    _sources.push_back(BatchSource{&canvas, hierarchyIndex});
    const uint32_t root = AddNode(object, -1, uint32_t(_sources.size() - 1), hierarchyIndex, &canvas);
    _nodes[root].scaler = EnabledComponent<CanvasScaler>(object);
    AddChildren(root);
    // Canvases that sort on their own become batches of their own, after their parent's items.
    for (size_t i = 0; i < _pending.size(); ++i) {
        const Pending p = _pending[i];
        _sources.push_back(BatchSource{p.canvas, p.hierarchyIndex});
        const uint32_t nested =
            AddNode(*p.object, p.parent, uint32_t(_sources.size() - 1), p.hierarchyIndex, p.canvas);
        AddChildren(nested);
    }
}

// Records an object with the components that matter for placing it and returns its index. Callers
// keep the index, not a pointer, since _nodes may reallocate with each addition.
uint32_t UiFrame::AddNode(GameObject& object, int32_t parent, uint32_t batch, uint32_t hierarchyIndex,
                          Canvas* canvas) {
    Node node;
    node.object = &object;
    node.parent = parent;
    node.batch = batch;
    node.hierarchyIndex = hierarchyIndex;
    node.canvas = canvas;
    node.overrideSorting = canvas && canvas->overrideSorting;
    // Looked up even when disabled, as a disabled raycaster has to block hits and a missing one
    // must not.
    if (canvas) node.raycaster = object.GetComponent<GraphicRaycaster>();
    node.group = EnabledComponent<CanvasGroup>(object);
    node.mask = EnabledComponent<RectMask2D>(object);
    node.layout = EnabledComponent<LayoutGroup>(object);
    // A root canvas gets none, because PlaceRoot sets its size from the screen.
    if (parent >= 0) node.fitter = EnabledComponent<ContentSizeFitter>(object);
    // The graphics of a node are a run in _graphics, in component order, which is also the order
    // they are drawn in.
    node.firstGraphic = static_cast<uint32_t>(_graphics.size());
    for (const auto& c : object.Components()) {
        if (c->IsDestroying()) continue;
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->Enabled()) _graphics.push_back(graphic);
    }
    node.graphicCount = static_cast<uint32_t>(_graphics.size()) - node.firstGraphic;
    _nodes.push_back(node);
    return static_cast<uint32_t>(_nodes.size() - 1);
}

void UiFrame::AddChildren(uint32_t node) {
    // The object and batch are read out before the recursion, which grows _nodes and would
    // invalidate a reference into it.
    GameObject& object = *_nodes[node].object;
    const uint32_t batch = _nodes[node].batch;
    for (const auto& childPtr : object.Children()) {
        GameObject& child = *childPtr;
        // ActiveSelf is enough here, as the walk only gets below objects that are active
        // themselves.
        if (!child.ActiveSelf() || child.IsDestroying()) continue;
        // Numbered at its place in the tree, even if the canvas is set aside below, so ties in
        // sorting follow tree order and not the order in which nodes were added.
        const uint32_t index = _hierarchyCounter++;
        CollectCamera(child);
        Canvas* nested = EnabledComponent<Canvas>(child);
        // Set aside with its subtree, which would otherwise split the run of nodes of the current
        // batch. A nested canvas that does not override sorting stays in its parent's batch.
        if (nested && nested->overrideSorting) {
            _pending.push_back(Pending{&child, nested, static_cast<int32_t>(node), index});
            continue;
        }
        AddChildren(AddNode(child, static_cast<int32_t>(node), batch, index, nested));
    }
}

void UiFrame::Place() {
    _batches.clear();
    _unsortedItems.clear();
    _clips.clear();
    // Sized before the loop, so the references taken to a node's and its parent's entries stay
    // valid.
    _placed.resize(_nodes.size());
    // Matches no batch index, so the first node opens a batch.
    uint32_t openBatch = UINT32_MAX;
    for (size_t i = 0; i < _nodes.size(); ++i) {
        const Node& node = _nodes[i];
        Placed& placed = _placed[i];
        if (node.parent < 0)
            PlaceRoot(node, placed);
        else
            PlaceChild(node, placed);
        if (node.batch != openBatch) {
            // Each batch's nodes are consecutive, its first node the canvas that opens it.
            openBatch = node.batch;
            OpenBatch(node, placed.state);
        }
        // Must follow OpenBatch, because the items take the index of the last batch.
        ApplyOwn(node, placed);
        CanvasBatch& batch = _batches.back();
        // Updated after each node, so the count is right whenever the next node opens another
        // batch.
        batch.itemCount = static_cast<uint32_t>(_unsortedItems.size()) - batch.firstItem;
    }
    // Sorting a copy keeps _cameraSources in tree order, which then decides between cameras of
    // equal depth on every resolve.
    _cameras = _cameraSources;
    InsertionSort(_cameras, [](const Camera* x, const Camera* y) { return x->depth < y->depth; });
    SortBatches();
}

void UiFrame::OpenBatch(const Node& node, const State& state) {
    CanvasBatch batch;
    batch.canvas = node.canvas;
    batch.camera = state.camera;
    batch.cameraDepth = state.camera ? state.camera->depth : 0.0f;
    // Sorting keys are read again on each resolve, so changing them reorders batches without a new
    // walk of the tree.
    batch.sortingLayer = node.canvas->SortingLayerId();
    batch.sortingOrder = node.canvas->sortingOrder;
    batch.hierarchyIndex = node.hierarchyIndex;
    // Counts in _unsortedItems for now; SortBatches rewrites it for _items.
    batch.firstItem = static_cast<uint32_t>(_unsortedItems.size());
    batch.culled = state.culled;
    batch.raycasts = state.raycasts;
    _batches.push_back(batch);
}

void UiFrame::PlaceRoot(const Node& node, Placed& placed) const {
    Canvas& canvas = *node.canvas;
    const float scale =
        node.scaler ? node.scaler->ComputeScaleFactor(float(_screen.width), float(_screen.height)) : 1.0f;
    canvas.SetScaleFactor(scale);
    // With a scale of 2 on a 1920 x 1080 screen the canvas is 960 x 540 units.
    const float width = _screen.width / scale;
    const float height = _screen.height / scale;
    // A root canvas covers the screen; its layout data follows, as other code may read it.
    RectTransform& rt = node.object->rectTransform;
    rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {width, height};
    // With both anchors at the lower left corner and the pivot in the middle, half the size places
    // the rectangle exactly over the screen.
    rt.anchoredPosition = {width * 0.5f, height * 0.5f};

    State state;
    // Canvas y goes up and display y goes down, hence the negative scale and the offset by the
    // screen height. At scale 2 and height 1080, (0, 0) lands on pixel (0, 1080) and (960, 540) on
    // (1920, 0).
    state.toScreen = Affine2D{scale, 0.0f, 0.0f, -scale, 0.0f, float(_screen.height)};
    state.pixelsPerUnit = scale;
    state.raycasts = RaycasterAllows(node.raycaster);
    if (canvas.renderMode == RenderMode::ScreenSpaceCamera) {
        // Without a camera the batch keeps a null one and sorts as an overlay.
        if (Camera* camera = canvas.worldCamera.Get()) {
            const bool on = camera->Enabled() && camera->GetGameObject().ActiveInHierarchy();
            state.camera = camera;
            state.culled = !on || !camera->Draws(node.object->GetLayer());
        }
    }
    placed.rect = Rect{0.0f, 0.0f, width, height};
    placed.state = state;
}

void UiFrame::PlaceChild(const Node& node, Placed& placed) const {
    const Placed& parent = _placed[static_cast<size_t>(node.parent)];
    GameObject& child = *node.object;
    // Runs before the rectangle is computed, so a size it sets already counts in this resolve.
    if (node.fitter) node.fitter->Fit(parent.rect);
    const RectTransform& rt = child.rectTransform;
    placed.rect = ComputeChildRect(rt, parent.rect);
    // Alpha, clip, camera and flags start from the parent's finished state; ApplyOwn adds what
    // this object contributes.
    placed.state = parent.state;
    // The child's own scale and rotation about its pivot apply first, then everything above it.
    // Its position is already in the rectangle, so the matrix carries no separate offset for it.
    placed.state.toScreen =
        parent.state.toScreen *
        Affine2D::AroundPivot(ComputePivotPosition(rt, parent.rect), rt.localScale, rt.localRotationZ);
    if (node.canvas) {
        node.canvas->SetScaleFactor(parent.state.pixelsPerUnit);
        // A nested canvas can be culled by its own layer but cannot undo the culling it inherits;
        // the raycast flag below is likewise only ever narrowed.
        if (parent.state.camera)
            placed.state.culled = placed.state.culled || !parent.state.camera->Draws(child.GetLayer());
        placed.state.raycasts = placed.state.raycasts && RaycasterAllows(node.raycaster);
    }
}

// Changes the state in place, so the group and the mask affect the object's own graphics as well
// as its descendants.
void UiFrame::ApplyOwn(const Node& node, Placed& placed) {
    State& state = placed.state;
    if (const CanvasGroup* group = node.group) {
        // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 when it ignores its parents.
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    if (node.mask) {
        SDL_Rect bounds = ScreenBounds(state.toScreen, placed.rect);
        if (state.clip >= 0) {
            SDL_Rect clipped{};
            // An empty rectangle and not -1, which would mean no clip at all. With zero width and
            // height no point passes the test in Contains, so content outside the outer mask
            // cannot be hit.
            if (!SDL_IntersectRect(&bounds, &_clips[state.clip], &clipped))
                clipped = {bounds.x, bounds.y, 0, 0};
            bounds = clipped;
        }
        // Nested masks add entries and never change earlier ones, as items already placed refer to
        // those by index.
        _clips.push_back(bounds);
        state.clip = static_cast<int>(_clips.size() - 1);
    }
    for (uint32_t g = 0; g < node.graphicCount; ++g) {
        Graphic* graphic = _graphics[node.firstGraphic + g];
        DrawItem item;
        item.graphic = graphic;
        item.toScreen = state.toScreen;
        item.rect = placed.rect;
        item.alpha = state.alpha;
        item.pixelsPerUnit = state.pixelsPerUnit;
        item.clip = state.clip;
        item.raycastable = state.blocksRaycasts && graphic->raycastTarget;
        item.batch = static_cast<uint32_t>(_batches.size() - 1);
        _unsortedItems.push_back(item);
    }
    // The children come later in the node list, so positions the layout writes to them are picked
    // up when they are placed in this same pass.
    if (node.layout) node.layout->ApplyLayout(placed.rect);
}

void UiFrame::SortBatches() {
    // Camera canvases by camera depth, overlays after all of them; then sorting layer, order and
    // hierarchy index, so ties never depend on the sort's whims.
    _sorted = _batches;
    InsertionSort(_sorted, [](const CanvasBatch& x, const CanvasBatch& y) {
        const bool xo = x.camera == nullptr;
        const bool yo = y.camera == nullptr;
        // When just one of the two has a camera, that one sorts first and is drawn underneath.
        if (xo != yo) return !xo;
        if (!xo && x.cameraDepth != y.cameraDepth) return x.cameraDepth < y.cameraDepth;
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return x.hierarchyIndex < y.hierarchyIndex;
    });
    _items.clear();
    for (size_t b = 0; b < _sorted.size(); ++b) {
        CanvasBatch& batch = _sorted[b];
        const uint32_t first = static_cast<uint32_t>(_items.size());
        for (uint32_t i = 0; i < batch.itemCount; ++i) {
            // Items are copied batch by batch so each batch stays one run. If batch A has items 0
            // to 2, B has 3 and 4, and B sorts first, B's items move to 0 and 1 and A's to 2 to 4.
            DrawItem item = _unsortedItems[batch.firstItem + i];
            item.batch = static_cast<uint32_t>(b);
            _items.push_back(item);
        }
        // Changed only after the copy, which still needs the old start.
        batch.firstItem = first;
    }
    // Swapping lets both vectors keep their memory for the next resolve.
    _batches.swap(_sorted);
}

// The clip is tested in pixels, with right and bottom edges outside: x = 10 and w = 5 accept 10 up
// to but not including 15. The point is then taken back into canvas space, so a rotated graphic is
// hit in its real shape.
bool UiFrame::Contains(const DrawItem& item, float x, float y) const {
    if (item.clip >= 0) {
        const SDL_Rect& c = _clips[item.clip];
        if (x < c.x || y < c.y || x >= c.x + c.w || y >= c.y + c.h) return false;
    }
    Affine2D inverse;
    // A transform with zero scale has no inverse, and such an item cannot be hit.
    if (!item.toScreen.Invert(inverse)) return false;
    return item.rect.Contains(inverse.Apply({x, y}));
}

// Goes backwards through the draw order, so the first match is the one drawn last. Alpha is not
// looked at: a fully transparent graphic still takes hits.
RaycastHit UiFrame::Raycast(float x, float y) const {
    for (size_t b = _batches.size(); b-- > 0;) {
        const CanvasBatch& batch = _batches[b];
        if (batch.culled || !batch.raycasts) continue;
        for (uint32_t i = batch.itemCount; i-- > 0;) {
            const DrawItem& item = _items[batch.firstItem + i];
            if (!item.raycastable || !Contains(item, x, y)) continue;
            return {&item.graphic->GetGameObject(), item.graphic};
        }
    }
    return {};
}

// A linear search; the pointer is good only until the next Build, which refills _items.
const DrawItem* UiFrame::FindItem(const Graphic* graphic) const {
    for (const DrawItem& item : _items) {
        if (item.graphic == graphic) return &item;
    }
    return nullptr;
}

}  // namespace engine
