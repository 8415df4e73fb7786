/*
 * Turns driver commands into synthetic input and sends it through the UI system's own routing and
 * hit tests. Methods that measure objects or look for labels resolve the renderer's frame first,
 * so they work on current layout rather than on what was last drawn. Tap, TapAt and PressBack
 * route their events before returning, while the Queue methods leave theirs in the queue for a
 * later routing pass. Type hands its event straight to the event system between focusing and
 * leaving the field.
 */
#include "engine/ui/UiAutomation.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

// The result is a view into the caller's characters, so the string behind it must outlive every
// use of it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A label is often a child of the thing that reacts to clicks, so the search begins at the object
// itself and climbs to the root. A disabled handler does not end it; a later component or an
// ancestor may still qualify.
GameObject* ClickHandlerAbove(GameObject* start) {
    for (GameObject* node = start; node != nullptr; node = node->Parent()) {
        for (const auto& c : node->Components()) {
            if (c->IsDestroying()) continue;
            if (!dynamic_cast<IPointerClickHandler*>(c.get())) continue;
            // Handlers that are not Behaviours have no enabled state and count as they are.
            if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->Enabled()) continue;
            return node;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* UiAutomation::TapAt(float x, float y) {
    _ui.RouteInput();  // anything queued before goes first
    // Taken before the press is routed, since a click handler may change what lies under the
    // point.
    GameObject* hit = _ui.Events().HitTest(x, y);
    InputQueue& queue = _ui.Queue();
    queue.PointerDown(x, y, AUTOMATION_POINTER_ID);
    queue.PointerUp(x, y, AUTOMATION_POINTER_ID);
    _ui.RouteInput();
    return hit;
}

TapResult UiAutomation::Tap(GameObject& object) {
    TapResult result;
    _ui.Renderer().Resolve(_ui.GetEngine().Scenes());  // layout up to date before measuring
    float x = 0.0f;
    float y = 0.0f;
    // A default result (all false, null hit) tells the caller that nothing was sent.
    if (!object.ActiveInHierarchy() || !ScreenCenterOf(object, x, y)) return result;
    result.delivered = true;
    result.hit = TapAt(x, y);
    // A hit on a child, such as a button's label, counts as reaching the object. If a dialog
    // covers it, delivered stays true and reachedTarget false.
    result.reachedTarget = result.hit && (result.hit == &object || result.hit->IsChildOf(object));
    return result;
}

GameObject* UiAutomation::FindClickableByText(const std::string& wanted) {
    UiRenderer& renderer = _ui.Renderer();
    renderer.Resolve(_ui.GetEngine().Scenes());
    const UiFrame& frame = renderer.Frame();
    const std::string_view target = Trim(wanted);
    const PixelSize screen = frame.Screen();
    const auto& batches = frame.Batches();
    const auto& items = frame.Items();
    // Top-most first: a dialog's button wins over the one it covers.
    for (size_t b = batches.size(); b-- > 0;) {
        const CanvasBatch& batch = batches[b];
        if (batch.culled) continue;
        for (uint32_t i = batch.itemCount; i-- > 0;) {
            const DrawItem& item = items[batch.firstItem + i];
            const auto* label = dynamic_cast<const Text*>(item.graphic);
            if (!label || item.alpha <= 0.0f || label->color.a <= 0.0f) continue;
            // Trimmed and compared in one expression, because the view may point into a temporary
            // string that dies at its end.
            if (Trim(label->supportRichText ? StripRichText(label->text) : label->text) != target) continue;
            // On screen at all?
            const ScreenQuad q = MakeScreenQuad(item.toScreen, item.rect);
            // One pixel on screen is enough: a label at x = -20 with width 20 ends at 0 and is
            // skipped, with width 21 it counts.
            if (q.pixels.x >= screen.width || q.pixels.y >= screen.height || q.pixels.x + q.pixels.w <= 0 ||
                q.pixels.y + q.pixels.h <= 0) {
                continue;
            }
            GameObject* clickable = ClickHandlerAbove(&label->GetGameObject());
            if (!clickable) continue;
            // A widget that is not interactable does not end the search; a label with the same
            // text further down may still match.
            if (const auto* s = clickable->GetComponent<Selectable>(); s && !s->IsInteractable()) continue;
            return clickable;
        }
    }
    return nullptr;
}

bool UiAutomation::Type(InputField& field, const std::string& text) {
    if (!field.IsActiveAndEnabled() || !field.IsInteractable() || field.readOnly) return false;
    // Input queued earlier is handled first, so it cannot move the focus or add text halfway
    // through.
    _ui.RouteInput();
    field.ActivateInputField();
    if (!field.IsFocused()) return false;
    field.SetText("");
    InputEvent typed;
    typed.type = InputEventType::TextInput;
    typed.text = text;
    // Processed here and not queued, because the field must still have the focus when the text
    // arrives and the next line ends the edit.
    _ui.Events().Process(typed);
    field.DeactivateInputField();
    // True means the text was handed over, not that the field kept every character.
    return true;
}

void UiAutomation::PressBack() {
    _ui.Queue().Back();
    _ui.RouteInput();  // counts for the next frame's Update when routed between frames
}

}  // namespace engine

namespace engine {

std::vector<Vector2> UiAutomation::DragPoints(GameObject& object, float dx, float dy, int steps) {
    std::vector<Vector2> points;
    _ui.Renderer().Resolve(_ui.GetEngine().Scenes());
    ObjectGeometry g;
    if (!object.ActiveInHierarchy() || !ComputeGeometry(object, g)) return points;
    const Vector2 start = g.rect.Center();
    // Zero or negative counts become 1, which avoids a division by zero below and still gives a
    // start and an end point.
    steps = steps < 1 ? 1 : steps;
    // Both ends are included, so steps = 4 with dx = 100 gives five points, at offsets 0, 25, 50,
    // 75 and 100. The offset is added before toScreen is applied, which is what makes it canvas
    // units and not pixels.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(g.toScreen.Apply(Vector2{start.x + dx * t, start.y + dy * t}));
    }
    return points;
}

GameObject* UiAutomation::HitAt(Vector2 point) {
    _ui.Renderer().Resolve(_ui.GetEngine().Scenes());
    return _ui.Events().HitTest(point.x, point.y);
}

// Down, moves and up are separate calls so that a drag can be spread over several routing passes;
// they must be queued in that order.
void UiAutomation::QueuePointerDown(Vector2 point) {
    _ui.Queue().PointerDown(point.x, point.y, AUTOMATION_POINTER_ID);
}

void UiAutomation::QueuePointerMove(Vector2 point) {
    _ui.Queue().PointerMove(point.x, point.y, AUTOMATION_POINTER_ID);
}

void UiAutomation::QueuePointerUp(Vector2 point) {
    _ui.Queue().PointerUp(point.x, point.y, AUTOMATION_POINTER_ID);
}

bool UiAutomation::QueueScroll(GameObject& object, float lines) {
    _ui.Renderer().Resolve(_ui.GetEngine().Scenes());
    float x = 0.0f;
    float y = 0.0f;
    // False means no wheel event was queued.
    if (!object.ActiveInHierarchy() || !ScreenCenterOf(object, x, y)) return false;
    _ui.Queue().Scroll(x, y, lines);
    return true;
}

}  // namespace engine
