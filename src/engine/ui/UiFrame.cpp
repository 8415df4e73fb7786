/*
 * Turns the loaded scenes into a flat, ordered list of things to draw and hit-test. Build walks
 * the active objects, opens a batch for each root canvas or self-sorting nested canvas, and lets
 * Visit lay out children and append their graphics with transform, alpha and clip resolved.
 * SortBatches then orders the batches back to front and repacks the items to match. Raycast reads
 * the same list from the end, so what is drawn last is hit first.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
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

// Looks past disabled and dying components, so a disabled T does not hide an enabled one later in
// the list.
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

// A missing raycaster permits hits; one that is present but disabled blocks them.
bool RaycasterAllows(const GameObject& object) {
    const auto* raycaster = object.GetComponent<GraphicRaycaster>();
    return raycaster == nullptr || raycaster->Enabled();
}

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
    return {x0, y0, int(std::lround(maxX)) - x0, int(std::lround(maxY)) - y0};
}

// Stable and allocation-free (std::stable_sort takes a buffer every call); a frame has a handful
// of canvases and cameras.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
    for (size_t i = 1; i < v.size(); ++i) {
        T item = v[i];
        size_t j = i;
        // Moves an item past strictly greater ones only, so equal items keep their order.
        for (; j > 0 && less(item, v[j - 1]); --j)
            v[j] = v[j - 1];
        v[j] = item;
    }
}

}  // namespace

void UiFrame::Build(SceneManager& scenes, PixelSize screen) {
    _screen = screen;
    _hierarchyCounter = 0;
    _batches.clear();
    _unsortedItems.clear();
    _clips.clear();
    _cameras.clear();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        Scene* scene = scenes.GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (const auto& root : scene->RootGameObjects())
            FindRootCanvases(*root);
    }
    // Visited last, so its canvases get the highest hierarchy indices and win ties against those
    // of the loaded scenes.
    for (const auto& root : scenes.PersistentScene().RootGameObjects())
        FindRootCanvases(*root);
    InsertionSort(_cameras, [](const Camera* x, const Camera* y) { return x->depth < y->depth; });
    SortBatches();
}

void UiFrame::CollectCamera(GameObject& object) {
    if (Camera* camera = EnabledComponent<Camera>(object)) _cameras.push_back(camera);
}

void UiFrame::FindRootCanvases(GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    // Numbers objects in walk order, parents before children; SortBatches uses the number as its
    // last tie-breaker.
    const uint32_t index = _hierarchyCounter++;
    CollectCamera(object);
    if (Canvas* canvas = EnabledComponent<Canvas>(object)) {
        BuildRootBatch(object, *canvas, index);
        // Stops here because Visit handles everything below a root canvas, including nested
        // canvases and cameras.
        return;
    }
    for (const auto& child : object.Children())
        FindRootCanvases(*child);
}

uint32_t UiFrame::OpenBatch(Canvas& canvas, const State& state, uint32_t hierarchyIndex) {
    CanvasBatch batch;
    batch.canvas = &canvas;
    batch.camera = state.camera;
    batch.cameraDepth = state.camera ? state.camera->depth : 0.0f;
    batch.sortingLayer = canvas.SortingLayerId();
    batch.sortingOrder = canvas.sortingOrder;
    batch.hierarchyIndex = hierarchyIndex;
    batch.firstItem = static_cast<uint32_t>(_unsortedItems.size());
    batch.culled = state.culled;
    batch.raycasts = state.raycasts;
    _batches.push_back(batch);
    // An index rather than a pointer, since opening further batches can move the vector's storage.
    // The caller fills in itemCount once the items have been added.
    return static_cast<uint32_t>(_batches.size() - 1);
}

void UiFrame::BuildRootBatch(GameObject& object, Canvas& canvas, uint32_t hierarchyIndex) {
    const auto* scaler = EnabledComponent<CanvasScaler>(object);
    const float scale =
        scaler ? scaler->ComputeScaleFactor(float(_screen.width), float(_screen.height)) : 1.0f;
    canvas.SetScaleFactor(scale);
    // Canvas units are pixels divided by scale: a 1920 x 1080 screen at scale 2 gives a 960 x 540
    // canvas.
    const float width = _screen.width / scale;
    const float height = _screen.height / scale;
    // A root canvas covers the screen; its layout data follows, as other code may read it.
    RectTransform& rt = object.rectTransform;
    rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {width, height};
    rt.anchoredPosition = {width * 0.5f, height * 0.5f};

    State state;
    // Flips y, as canvas y runs up and screen y runs down. On that same screen (0, 0) maps to (0,
    // 1080) and (960, 540) to (1920, 0).
    state.toScreen = Affine2D{scale, 0.0f, 0.0f, -scale, 0.0f, float(_screen.height)};
    state.pixelsPerUnit = scale;
    state.raycasts = RaycasterAllows(object);
    if (canvas.renderMode == RenderMode::ScreenSpaceCamera) {
        if (Camera* camera = canvas.worldCamera.Get()) {
            const bool on = camera->Enabled() && camera->GetGameObject().ActiveInHierarchy();
            state.camera = camera;
            // A culled canvas is still laid out and gets its items; Raycast skips the batch by
            // this flag.
            state.culled = !on || !camera->Draws(object.GetLayer());
        }
    }
    _pending.clear();
    const uint32_t batch = OpenBatch(canvas, state, hierarchyIndex);
    Visit(object, Rect{0.0f, 0.0f, width, height}, state, batch);
    // The subtraction works because self-sorting canvases wait in _pending, which keeps this
    // batch's items in one unbroken run.
    _batches[batch].itemCount = static_cast<uint32_t>(_unsortedItems.size()) - _batches[batch].firstItem;
    // Canvases that sort on their own become batches of their own, after their parent's items.
    for (size_t i = 0; i < _pending.size(); ++i) {
        // Copied, and the loop uses an index, because Visit can append deeper canvases to _pending
        // and move its storage.
        const Pending p = _pending[i];
        const uint32_t nested = OpenBatch(*p.canvas, p.state, p.hierarchyIndex);
        Visit(*p.object, p.rect, p.state, nested);
        _batches[nested].itemCount =
            static_cast<uint32_t>(_unsortedItems.size()) - _batches[nested].firstItem;
    }
}

void UiFrame::Visit(GameObject& object, const Rect& rect, State state, uint32_t batch) {
    if (const auto* group = EnabledComponent<CanvasGroup>(object)) {
        // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, unless the group ignores its
        // parents. Raycast blocking is combined with the parents either way.
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    if (EnabledComponent<RectMask2D>(object)) {
        SDL_Rect bounds = ScreenBounds(state.toScreen, rect);
        if (state.clip >= 0) {
            SDL_Rect clipped{};
            // No overlap leaves an empty clip, which Contains rejects for any point, rather than
            // an index of -1, which would mean unclipped.
            if (!SDL_IntersectRect(&bounds, &_clips[state.clip], &clipped))
                clipped = {bounds.x, bounds.y, 0, 0};
            bounds = clipped;
        }
        _clips.push_back(bounds);
        state.clip = static_cast<int>(_clips.size() - 1);
    }
    // An object's own graphics go in before its children's, so children appear on top.
    for (const auto& c : object.Components()) {
        if (c->IsDestroying()) continue;
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->Enabled()) continue;
        DrawItem item;
        item.graphic = graphic;
        item.toScreen = state.toScreen;
        item.rect = rect;
        item.alpha = state.alpha;
        item.pixelsPerUnit = state.pixelsPerUnit;
        item.clip = state.clip;
        item.raycastable = state.blocksRaycasts && graphic->raycastTarget;
        item.batch = batch;
        _unsortedItems.push_back(item);
    }
    // Must run before the loop below, which reads the children's RectTransforms to compute their
    // rectangles.
    if (auto* layout = EnabledComponent<LayoutGroup>(object)) layout->ApplyLayout(rect);

    for (const auto& childPtr : object.Children()) {
        GameObject& child = *childPtr;
        if (!child.ActiveSelf() || child.IsDestroying()) continue;
        const uint32_t index = _hierarchyCounter++;
        // Fits the child first, so that the rectangle computed next has the fitted size.
        if (auto* fitter = EnabledComponent<ContentSizeFitter>(child)) fitter->Fit(rect);
        const RectTransform& rt = child.rectTransform;
        const Rect childRect = ComputeChildRect(rt, rect);
        State childState = state;
        // Scale and rotation go into the matrix alone; childRect stays an unrotated rectangle in
        // canvas units. The state is passed by value, so siblings do not see each other's changes.
        childState.toScreen = state.toScreen * Affine2D::AroundPivot(ComputePivotPosition(rt, rect),
                                                                     rt.localScale, rt.localRotationZ);
        CollectCamera(child);
        if (Canvas* nested = EnabledComponent<Canvas>(child)) {
            nested->SetScaleFactor(state.pixelsPerUnit);
            if (state.camera) childState.culled = childState.culled || !state.camera->Draws(child.GetLayer());
            childState.raycasts = childState.raycasts && RaycasterAllows(child);
            if (nested->overrideSorting) {
                // Keeps the inherited clip, alpha and transform for later, when BuildRootBatch
                // gives this canvas its own batch.
                _pending.push_back(Pending{&child, nested, childRect, childState, index});
                continue;
            }
        }
        Visit(child, childRect, childState, batch);
    }
}

void UiFrame::SortBatches() {
    // Camera canvases by camera depth, overlays after all of them; then sorting layer, order and
    // hierarchy index, so ties never depend on the sort's whims.
    _sorted = _batches;
    InsertionSort(_sorted, [](const CanvasBatch& x, const CanvasBatch& y) {
        const bool xo = x.camera == nullptr;
        const bool yo = y.camera == nullptr;
        // Exactly one of the two has a camera, and that one goes first, beneath the overlay.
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
            // Copies items in the new batch order and renumbers them. A batch of 3 items at 5 to 7
            // that sorts first moves to 0 to 2, and its firstItem becomes 0.
            DrawItem item = _unsortedItems[batch.firstItem + i];
            item.batch = static_cast<uint32_t>(b);
            _items.push_back(item);
        }
        batch.firstItem = first;
    }
    _batches.swap(_sorted);
}

bool UiFrame::Contains(const DrawItem& item, float x, float y) const {
    if (item.clip >= 0) {
        const SDL_Rect& c = _clips[item.clip];
        // The right and bottom edges are outside: a clip at x = 10 with width 20 takes 10 up to,
        // but not including, 30.
        if (x < c.x || y < c.y || x >= c.x + c.w || y >= c.y + c.h) return false;
    }
    Affine2D inverse;
    // A transform that cannot be inverted, such as one with zero scale, covers no area to hit.
    if (!item.toScreen.Invert(inverse)) return false;
    return item.rect.Contains(inverse.Apply({x, y}));
}

RaycastHit UiFrame::Raycast(float x, float y) const {
    // Batches and items are stored back to front, so the backward walk returns the top-most hit.
    // Items that are not raycastable let the pointer through to what lies beneath.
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

// A linear search; the pointer it returns points into _items and must not be kept past the next
// Build.
const DrawItem* UiFrame::FindItem(const Graphic* graphic) const {
    for (const DrawItem& item : _items) {
        if (item.graphic == graphic) return &item;
    }
    return nullptr;
}

}  // namespace engine
