/*
 * Turns an object's place in the hierarchy into a rectangle in canvas units plus a transform to
 * display pixels, and answers point and corner questions from that pair. The object queries all go
 * through ComputeGeometry, which finds the root canvas with the help of a shared cache and then
 * works down to the object. Screen points are tested by inverting the transform, so turned and
 * scaled objects need no special case.
 */
#include "engine/ui/UiGeometry.h"

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Which ancestor is the root canvas, per object, as long as the hierarchy stays as it was: widgets
// ask for their geometry every frame, and the search is a component lookup per ancestor.
struct CanvasOfObject {
    const GameObject* object = nullptr;
    uint64_t version = 0;
    const GameObject* rootCanvas = nullptr;
    int rootIndex = -1;
    const CanvasScaler* scaler = nullptr;
};
constexpr size_t CANVAS_CACHE_SIZE = 64;
CanvasOfObject g_canvasCache[CANVAS_CACHE_SIZE];

}  // namespace

bool ComputeGeometry(const GameObject& object, ObjectGeometry& out) {
    // The chain from the root canvas down to the object.
    const GameObject* chain[64];
    int depth = 0;
    // chain[0] is the object itself and higher indices are its ancestors; the walk stops after 64
    // nodes.
    for (const GameObject* node = &object; node != nullptr && depth < 64; node = node->Parent())
        chain[depth++] = node;
    const uint64_t version = HierarchyVersion::Current();
    CanvasOfObject& cached = g_canvasCache[(reinterpret_cast<uintptr_t>(&object) >> 4) % CANVAS_CACHE_SIZE];
    if (cached.object != &object || cached.version != version) {
        // A search that finds nothing is stored too, with a null canvas, so an object outside any
        // canvas skips the lookups until the version changes.
        cached = CanvasOfObject{&object, version, nullptr, -1, nullptr};
        // There is no break on a match: the last hit is the highest ancestor, so with enabled
        // canvases at indices 2 and 5, index 5 becomes the root.
        for (int i = 0; i < depth; ++i) {
            const auto* canvas = chain[i]->GetComponent<Canvas>();
            if (canvas && canvas->Enabled()) {
                cached.rootCanvas = chain[i];
                cached.rootIndex = i;
            }
        }
        if (cached.rootCanvas) cached.scaler = cached.rootCanvas->GetComponent<CanvasScaler>();
    }
    if (!cached.rootCanvas) return false;
    const int rootIndex = cached.rootIndex;
    const CanvasScaler* scaler = cached.scaler;
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    const float scale = (scaler && scaler->Enabled()) ? scaler->ComputeScaleFactor(w, h) : 1.0f;
    // On a 1920x1080 display with scale 1.5 the root is 1280x720 units; canvas y 0 maps to display
    // y 1080 and canvas y 720 to 0.
    Rect rect{0.0f, 0.0f, w / scale, h / scale};
    Affine2D toScreen{scale, 0.0f, 0.0f, -scale, 0.0f, h};
    for (int i = rootIndex - 1; i >= 0; --i) {
        const RectTransform& rt = chain[i]->rectTransform;
        // The pivot is placed within the parent's rectangle, so the transform must be extended
        // before rect is replaced by the child's own. For the root itself the loop does not run.
        toScreen = toScreen *
                   Affine2D::AroundPivot(ComputePivotPosition(rt, rect), rt.localScale, rt.localRotationZ);
        rect = ComputeChildRect(rt, rect);
    }
    out.rect = rect;
    out.toScreen = toScreen;
    out.pixelsPerUnit = scale;
    return true;
}

Vector2 DisplayToScreenPoint(float x, float y) {
    return {x, float(Screen::Height()) - y};
}
Vector2 ScreenPointToDisplay(Vector2 p) {
    return {p.x, float(Screen::Height()) - p.y};
}

bool ScreenCenterOf(const GameObject& object, float& x, float& y) {
    ObjectGeometry g;
    if (!ComputeGeometry(object, g)) return false;
    const Vector2 c = g.toScreen.Apply(g.rect.Center());
    x = c.x;
    y = c.y;
    return true;
}

// True means the point could be mapped, not that it lies inside the rectangle. On false,
// localPoint is left untouched.
bool ScreenPointToLocalPointInRectangle(const GameObject& object, Vector2 screenPoint, Vector2& localPoint) {
    ObjectGeometry g;
    if (!ComputeGeometry(object, g)) return false;
    Affine2D inverse;
    if (!g.toScreen.Invert(inverse)) return false;
    const Vector2 display = ScreenPointToDisplay(screenPoint);
    const Vector2 canvas = inverse.Apply(display);
    // With rect x 100, width 200 and pivot 0.5 the pivot sits at 200, so a canvas x of 250 gives a
    // local x of 50.
    const Vector2 pivot{g.rect.x + object.rectTransform.pivot.x * g.rect.width,
                        g.rect.y + object.rectTransform.pivot.y * g.rect.height};
    localPoint = canvas - pivot;
    return true;
}

bool RectangleContainsScreenPoint(const GameObject& object, Vector2 screenPoint) {
    ObjectGeometry g;
    if (!ComputeGeometry(object, g)) return false;
    Affine2D inverse;
    if (!g.toScreen.Invert(inverse)) return false;
    return g.rect.Contains(inverse.Apply(ScreenPointToDisplay(screenPoint)));
}

bool GetScreenCorners(const GameObject& object, Vector2 corners[4]) {
    ObjectGeometry g;
    if (!ComputeGeometry(object, g)) return false;
    const Rect& r = g.rect;
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) {
        // These are the object's own corners: once it is turned, the first need not be the lowest
        // on screen.
        const Vector2 d = g.toScreen.Apply(local[i]);
        corners[i] = DisplayToScreenPoint(d.x, d.y);
    }
    return true;
}

}  // namespace engine
