// A child's rectangle inside its parent's, and the layer table.
#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/RectTransform.h"

using namespace engine;

namespace {

// Checks how a child rectangle is placed in its parent and how layer names map to numbers and bit
// masks. The rectangle cases form a table of anchors, pivot, offset and size, each compared field
// by field with a result worked out by hand. Here y grows towards the top, so an anchor of 1 means
// y + height.
TEST(RectTransformTest, ChildRectangles) {
    // The parent is away from the origin, so a result that left out its x or y would fail.
    const Rect parent{100.0f, 200.0f, 1080.0f, 1920.0f};
    struct Case {
        const char* what;
        RectTransform child;
        Rect expected;
    };
    auto make = [](Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 pos, Vector2 size) {
        RectTransform t;
        t.anchorMin = aMin;
        t.anchorMax = aMax;
        t.pivot = pivot;
        t.anchoredPosition = pos;
        t.sizeDelta = size;
        return t;
    };
    // In the stretched case the anchors span 1080 by 1920, sizeDelta takes off 40 and 60, and the
    // centred pivot splits that evenly: x = 100 + 20, y = 200 + 30.
    const Case cases[] = {
        {"centred box", make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}),
         {100 + 540 - 100, 200 + 960 - 50, 200, 100}},
        {"stretched with margins", make({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}),
         {120, 230, 1040, 1860}},
        {"top-left corner, pivot top-left, moved down", make({0, 1}, {0, 1}, {0, 1}, {10, -20}, {300, 80}),
         {110, 200 + 1920 - 20 - 80, 300, 80}},
        {"bottom strip stretched horizontally", make({0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 150}),
         {100, 230, 1080, 150}},
        {"pivot off centre moves the rect, not the anchor", make({0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 100}),
         {640 - 100, 1160, 100, 100}},
    };
    for (const Case& c : cases) {
        const Rect r = ComputeChildRect(c.child, parent);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
    }
}

TEST(LayerTest, NamesOfTheGameLayers) {
    for (const char* name : {"Default", "ForwardUI", "DialogUI", "OutUI", "ForwardEffect", "UI"}) {
        const int layer = Layer::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(Layer::LayerToName(layer), name);
    }
    EXPECT_EQ(Layer::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layer::GetMask({"Default", "OutUI"}), (1u << 0) | (1u << Layer::OUT_UI));
    EXPECT_EQ(Layer::GetMask({"Nope"}), 0u);
}

}  // namespace
