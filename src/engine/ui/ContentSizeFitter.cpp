/*
 * Writes the size delta that makes a rectangle match the preferred size of its layout group or,
 * failing that, its graphic, settling width before height.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Fit(const Rect& parentRect) {
    GameObject& go = GetGameObject();
    RectTransform& rt = go.rectTransform;
    if (const uint64_t version = HierarchyVersion::Current(); _contentVersion != version) {
        _contentVersion = version;
        _group = go.GetComponent<LayoutGroup>();
        if (_group && !_group->Enabled()) _group = nullptr;
        _graphic = _group ? nullptr : go.GetComponent<Graphic>();
    }
    const LayoutGroup* group = _group;
    const Graphic* graphic = _graphic;
    const Rect current = ComputeChildRect(rt, parentRect);
    // MinSize is treated like PreferredSize, and with neither group nor graphic the preferred size
    // is 0.
    if (horizontalFit != FitMode::Unconstrained) {
        float preferred = group     ? group->PreferredWidth(current.height)
                          : graphic ? graphic->PreferredWidth()
                                    : 0.0f;
        // The anchors' share of the parent is taken off: anchors 0 to 1 in a 400-wide parent with
        // a preferred 300 give -100.
        rt.sizeDelta.x = preferred - (rt.anchorMax.x - rt.anchorMin.x) * parentRect.width;
    }
    if (verticalFit != FitMode::Unconstrained) {
        // Measured again, since a group's height can depend on the width just set.
        const float width = ComputeChildRect(rt, parentRect).width;
        float preferred = group ? group->PreferredHeight(width) : graphic ? graphic->PreferredHeight() : 0.0f;
        rt.sizeDelta.y = preferred - (rt.anchorMax.y - rt.anchorMin.y) * parentRect.height;
    }
}

}  // namespace engine
