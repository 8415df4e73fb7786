// Chinese labels must come out as glyphs, not empty boxes or nothing.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestWorld.h"

namespace engine::test {
namespace {

// Pixels of the display rectangle that differ from `background`.
int CountNonBackground(UiTestWorld& world, const SDL_Rect& r, uint32_t background) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x)
            count += world.Pixel(x, y) != background;
    }
    return count;
}

TEST(TextRendering, ChineseLabelDrawsGlyphsInsideItsRectangle) {
    UiTestWorld world;
    GameObject* canvas = world.MakeCanvas();
    GameObject* bg = UiTestWorld::Place(canvas, "Background", 0, 0, 1080, 1920);
    bg->AddComponent<Image>()->color = Color::White();
    GameObject* labelObject = UiTestWorld::Place(canvas, "Label", 100, 200, 880, 120);
    auto* label = labelObject->AddComponent<Text>();
    label->text = "确定退出游戏吗？";
    label->fontSize = 60;
    label->color = Color::Black();
    label->alignment = TextAnchor::MiddleCenter;

    world.ui->RenderNow();
    ASSERT_TRUE(world.ui->Screenshot(LYRICANTO_BINARY_DIR "/chinese_label.png"));

    // The label sits at (50, 100) 440 × 60 on the half-size display.
    const SDL_Rect labelRect{50, 100, 440, 60};
    const int inked = CountNonBackground(world, labelRect, 0xFFFFFFFFu);
    EXPECT_GT(inked, 500) << "the label area is background only";
    // Glyph strokes are dark; a font without the characters would draw nothing or hollow boxes,
    // so also check there is real dark ink.
    int dark = 0;
    for (int y = labelRect.y; y < labelRect.y + labelRect.h; ++y) {
        for (int x = labelRect.x; x < labelRect.x + labelRect.w; ++x)
            dark += (world.Pixel(x, y) & 0xFF) < 0x40;
    }
    EXPECT_GT(dark, 300);
    // Nothing leaks outside the label's rectangle.
    EXPECT_EQ(CountNonBackground(world, SDL_Rect{0, 0, 540, 90}, 0xFFFFFFFFu), 0);
}

}  // namespace
}  // namespace engine::test
