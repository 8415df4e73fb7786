// What the renderer puts on screen: fills, rounded corners, draw order, scaling; and that
// unchanged text costs no rasterisation.
#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestWorld.h"
#include "engine/ui/UiTweens.h"

namespace engine::test {
namespace {

// Pixels read back with alpha in the top byte, then red, green and blue, so a box filled with
// FromBytes(255, 0, 0) compares equal to 0xFFFF0000.
constexpr uint32_t RED = 0xFFFF0000u;
constexpr uint32_t BLUE = 0xFF0000FFu;
constexpr uint32_t WHITE = 0xFFFFFFFFu;

// Each test starts on a fresh world whose canvas is covered by an opaque white image, so a pixel
// that nothing else covers reads as WHITE. Positions and sizes are given in canvas units, while
// Pixel() takes display pixels, which are half as many in each direction.
class Renderer : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = world.MakeCanvas();
        UiTestWorld::Place(canvas, "Bg", 0, 0, 1080, 1920)->AddComponent<Image>()->color = Color::White();
    }
    // Adds a plain image of one colour and returns it so a test can change its fill, radius or
    // colour afterwards. Siblings draw in the order they are made, so a box made later covers an
    // earlier one.
    Image* Box(GameObject* parent, float x, float y, float w, float h, Color c) {
        auto* image = UiTestWorld::Place(parent, "Box", x, y, w, h)->AddComponent<Image>();
        image->color = c;
        return image;
    }
    UiTestWorld world;
    GameObject* canvas = nullptr;
};

TEST_F(Renderer, HorizontalAndRadialFillsCoverTheirPart) {
    // Half-size display: the box spans pixels 50..249 × 50..149.
    Image* bar = Box(canvas, 100, 100, 400, 200, Color::FromBytes(255, 0, 0));
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    // A quarter of the bar's 200 pixels is 50, so pixels 50..99 are red: x = 60 lies inside the
    // fill and x = 120 beyond it.
    bar->fillAmount = 0.25f;
    Image* clock = Box(canvas, 100, 600, 400, 400, Color::FromBytes(0, 0, 255));
    clock->type = ImageType::Filled;
    clock->fillMethod = FillMethod::Radial360;
    clock->fillOrigin = 2;  // from the top, clockwise: a quarter covers the top-right
    clock->fillAmount = 0.25f;
    world.ui->RenderNow();
    EXPECT_EQ(world.Pixel(60, 100), RED);
    EXPECT_EQ(world.Pixel(120, 100), WHITE);
    // Radial box spans 50..249 × 300..499, centre (150, 400).
    EXPECT_EQ(world.Pixel(200, 340), BLUE);   // top-right quarter
    EXPECT_EQ(world.Pixel(100, 340), WHITE);  // top-left
    EXPECT_EQ(world.Pixel(200, 460), WHITE);  // bottom-right
    // With the origin at the right the same quarter covers pixels 200..249, so the two sample
    // points on the bar swap colours.
    bar->fillOrigin = 1;                      // from the right
    // Three quarters clockwise from the top cover the top-right, bottom-right and bottom-left,
    // which leaves only the top-left white.
    clock->fillAmount = 0.75f;
    world.ui->RenderNow();
    EXPECT_EQ(world.Pixel(60, 100), WHITE);
    EXPECT_EQ(world.Pixel(240, 100), RED);
    EXPECT_EQ(world.Pixel(200, 460), BLUE);
    EXPECT_EQ(world.Pixel(100, 460), BLUE);
    EXPECT_EQ(world.Pixel(100, 340), WHITE);
}

TEST_F(Renderer, RoundedCornersLeaveTheCornerOut) {
    Image* card = Box(canvas, 100, 100, 400, 200, Color::FromBytes(255, 0, 0));
    card->cornerRadius = 40;  // 20 px on this display
    world.ui->RenderNow();
    // The corner's circle is centred on (70, 70) with a radius of 20. Pixel (51, 51) is 19 away on
    // both axes, about 26.9 along the diagonal, and so falls outside it, while (150, 51) sits on
    // the straight part of the top edge.
    EXPECT_EQ(world.Pixel(51, 51), WHITE);
    EXPECT_EQ(world.Pixel(70, 70), RED);
    EXPECT_EQ(world.Pixel(150, 51), RED);
}

TEST_F(Renderer, DrawOrderFollowsSortingThenHierarchy) {
    Box(canvas, 0, 0, 400, 400, Color::FromBytes(255, 0, 0));
    // The red box covers pixels 0..199 and the blue one 100..299 on both axes, so (150, 150) lies
    // in the overlap and shows which was drawn last.
    Box(canvas, 200, 200, 400, 400, Color::FromBytes(0, 0, 255));  // later sibling: on top
    world.ui->RenderNow();
    EXPECT_EQ(world.Pixel(150, 150), BLUE);
    // A canvas of lower order made later still draws below.
    GameObject* low = world.MakeCanvas("Low", -1);
    // The green box fills the whole display, so it would hide the blue pixel if creation order
    // counted for more than sorting order.
    Box(low, 0, 0, 1080, 1920, Color::FromBytes(0, 255, 0));
    world.ui->RenderNow();
    EXPECT_EQ(world.Pixel(150, 150), BLUE);
    // A nested canvas that overrides sorting leaves its parent's order.
    GameObject* nestedObject = UiTestWorld::Place(canvas, "Nested", 0, 0, 1080, 1920);
    auto* nested = nestedObject->AddComponent<Canvas>();
    Box(nestedObject, 100, 100, 200, 200, Color::FromBytes(0, 0, 0));
    // As first sibling the nested canvas comes even before the white background, so its black box
    // stays hidden for as long as it draws in hierarchy order.
    nestedObject->SetAsFirstSibling();
    world.ui->RenderNow();
    EXPECT_NE(world.Pixel(100, 100), 0xFF000000u);  // inline: under the later siblings
    nested->overrideSorting = true;
    // The value only has to exceed the parent canvas's order; from then on the position among the
    // siblings no longer matters.
    nested->sortingOrder = 50;
    world.ui->RenderNow();
    EXPECT_EQ(world.Pixel(100, 100), 0xFF000000u);
}

TEST_F(Renderer, CanvasGroupAlphaMultipliesDownTheTree) {
    GameObject* panel = UiTestWorld::Place(canvas, "Panel", 0, 0, 1080, 1920);
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = UiTestWorld::Place(panel, "Inner", 0, 0, 1080, 1920);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Box(inner, 0, 0, 400, 400, Color::FromBytes(0, 0, 0));
    world.ui->RenderNow();
    const uint32_t p = world.Pixel(100, 100);
    // The two groups multiply to 0.5 × 0.5 = 0.25, so black over white leaves 255 × 0.75 = 191.25.
    // The tolerance absorbs rounding in the blending.
    EXPECT_NEAR(int(p & 0xFF), 191, 3);  // a quarter black over white
}

TEST_F(Renderer, AnOpaqueBakeCoversWhatIsBelowAndStillFadesAndTurns) {
    // A gradient box is baked, every pixel opaque: drawn as it is it may be copied, not blended.
    struct Case {
        const char* name;
        float groupAlpha;
        float colourAlpha;
        float turn;
    };
    const Case cases[] = {
        {"as it is", 1.0f, 1.0f, 0.0f},
        {"faded by its canvas group", 0.5f, 1.0f, 0.0f},
        {"faded by its colour", 1.0f, 0.5f, 0.0f},
        {"turned", 1.0f, 1.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestWorld local;
        GameObject* root = local.MakeCanvas();
        Box(root, 0, 0, 1080, 1920, Color::FromBytes(255, 0, 0));
        GameObject* panel = UiTestWorld::Place(root, "Panel", 0, 0, 1080, 1920);
        panel->AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
        Image* box = Box(panel, 200, 200, 400, 400, Color::FromBytes(0, 0, 255));
        box->useGradient = true;
        box->gradientBottom = Color::FromBytes(0, 0, 200);
        box->color.a = c.colourAlpha;
        box->gradientBottom.a = c.colourAlpha;
        box->GetRectTransform().localRotationZ = c.turn;
        local.ui->RenderNow();
        // The box spans pixels 100..299; turned, it turns about its top-left corner.
        const uint32_t inside = local.Pixel(170, 150);
        const int red = int(inside >> 16 & 0xFF);
        EXPECT_NEAR(red, c.groupAlpha * c.colourAlpha < 1.0f ? 128 : 0, 3);  // half the red below
        // Beside a turned box the red below stays; unturned that is the box's own corner.
        const uint32_t corner = local.Pixel(102, 298);
        if (c.turn != 0.0f)
            EXPECT_EQ(corner, RED);
        else
            EXPECT_NEAR(int(corner >> 16 & 0xFF), red, 3);
        EXPECT_EQ(local.Pixel(20, 20), RED);
    }
}

// One screen size and the factor expected for it. The expected factors follow from width / 1080
// and height / 1920, combined as the mode says.
struct ScalerCase {
    ScreenMatchMode mode;
    float match;
    float width, height;
    float expected;
};

class ScalerModes : public ::testing::TestWithParam<ScalerCase> {};

// The scaler is used on its own, without a canvas or a display, and its reference resolution is
// left at the default, so changing that default breaks these cases.
TEST_P(ScalerModes, ScaleFactorAgainstTheReference) {
    const ScalerCase& c = GetParam();
    CanvasScaler scaler;
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Reference1080x1920, ScalerModes,
    ::testing::Values(ScalerCase{ScreenMatchMode::Expand, 1, 540, 960, 0.5f},
                      ScalerCase{ScreenMatchMode::Expand, 1, 1080, 1200, 0.625f},  // height limits
                      ScalerCase{ScreenMatchMode::Shrink, 0, 1080, 1200, 1.0f},    // width covers
                      ScalerCase{ScreenMatchMode::MatchWidthOrHeight, 0, 720, 1920, 0.6667f},
                      ScalerCase{ScreenMatchMode::MatchWidthOrHeight, 1, 720, 1920, 1.0f},
                      ScalerCase{ScreenMatchMode::MatchWidthOrHeight, 0.5f, 540, 1920, 0.7071f}));

TEST_F(Renderer, UnchangedTextIsNeverRasterisedAgain) {
    auto* a = UiTestWorld::Place(canvas, "A", 0, 0, 800, 100)->AddComponent<Text>();
    auto* b = UiTestWorld::Place(canvas, "B", 0, 200, 800, 100)->AddComponent<Text>();
    a->text = b->text = "金币 <color=red>+100</color>";
    a->fontSize = b->fontSize = 40;
    TextCache& cache = world.ui->Renderer().Texts();
    world.ui->RenderNow();
    // The counter only grows, so later checks compare against this first value. The coloured part
    // does not add a second texture: the whole label counts as one.
    const uint64_t first = cache.RasterizedCount();
    EXPECT_EQ(first, 1u) << "two labels with one run share a texture";
    for (int i = 0; i < 5; ++i)
        world.ui->RenderNow();
    EXPECT_EQ(cache.RasterizedCount(), first);
    // A fade changes only alpha: drawn with modulation, not re-rasterised.
    a->color.a = 0.3f;
    world.ui->RenderNow();
    EXPECT_EQ(cache.RasterizedCount(), first);
    // New characters need one new texture. The second render proves that it is kept, and label b
    // goes on using the old one.
    a->text = "金币 +200";
    world.ui->RenderNow();
    world.ui->RenderNow();
    EXPECT_EQ(cache.RasterizedCount(), first + 1);
    // Moving a label keeps its texture; a new wrap width is a new run.
    a->GetRectTransform().anchoredPosition.x += 50;
    world.ui->RenderNow();
    EXPECT_EQ(cache.RasterizedCount(), first + 1);
    // Label b still has the width of 800, so the extra rasterisation comes from a alone.
    a->GetRectTransform().sizeDelta.x = 300;
    world.ui->RenderNow();
    EXPECT_EQ(cache.RasterizedCount(), first + 2);
}

TEST_F(Renderer, WidgetTweensMoveTheirTargets) {
    auto* group = canvas->AddComponent<CanvasGroup>();
    Image* bar = Box(canvas, 0, 0, 100, 100, Color::White());
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.0f;
    // Linear easing makes the value proportional to elapsed time, so halfway through the
    // one-second tweens each value can be predicted as 0.5. The tolerance of 0.05 equals three
    // frames.
    DOFade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
    DOFillAmount(*bar, 1.0f, 1.0f).SetEase(Ease::Linear);
    DOColor(*bar, Color::FromBytes(0, 0, 0), 1.0f).SetEase(Ease::Linear);
    for (int i = 0; i < 30; ++i)
        world.engine.RunFrame();  // half a second at 60 frames a second
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.05f);
    EXPECT_NEAR(bar->color.r, 0.5f, 0.05f);
    // Kill returns how many running tweens it stopped for that target: fill and colour on the bar,
    // the fade on the group. The tweens must still be unfinished here, which is why only half
    // their duration has run.
    EXPECT_EQ(world.engine.Tweens().Kill(bar), 2);
    EXPECT_EQ(world.engine.Tweens().Kill(group), 1);
}

}  // namespace
}  // namespace engine::test
