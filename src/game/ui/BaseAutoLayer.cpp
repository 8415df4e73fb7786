/*
 * Gives a nested canvas its own sorting order, derived from the view's order and the object's
 * place among its siblings.
 */
#include "game/ui/BaseAutoLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace UI {

void CanvasLayer::RefreshLayer(int targetLayer) {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "ForwardUI";
    // With targetLayer 100 and sibling index 2 the order is 103; the + 1 keeps index 0 above the
    // view itself.
    canvas->sortingOrder = targetLayer + GetGameObject().SiblingIndex() + 1;
}

}  // namespace UI
