#pragma once
// Scrolls a content rectangle inside a viewport by dragging (and the mouse wheel), with inertia
// and, when elastic, a spring back to the edges. Pair it with a RectMask2D on the viewport to clip.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
struct Rect;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Numbered as layout files store them.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<GameObject> content;
    Ref<GameObject> viewport;  // null: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 1.0f;
    UiEvent<Vector2> onValueChanged;  // normalized position

    Vector2 velocity;  // canvas units per second

    // 0 = bottom (or left), 1 = top (or right) of the content in view.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Bounds(Rect& view, Rect& contentRect) const;
    Vector2 Offset(const Vector2& delta) const;  // how far the content is past the view edges
    void MoveContent(Vector2 delta);
    void NotifyIfMoved();

    bool _dragging = false;
    Vector2 _dragStartContent;
    Vector2 _dragStartPointer;  // canvas units
    Vector2 _lastPosition;
    Vector2 _springVelocity;
    Vector2 _notifiedPosition{-1.0f, -1.0f};
};

}  // namespace engine
