/*
 * Builds the demo scene from the asset folder on a headless display and checks it from three
 * sides: which components it contains, which pixels its title produces, and how its widgets react
 * to input. The fixture does the shared work in its constructor, where the UI system is created
 * and the layouts are registered before the scene is loaded and one frame is run. Tests then look
 * objects up by path and read their components directly. A manual clock drives the engine, so time
 * moves only with the frames a test runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// The packaged demo scene, built from its layout files as the program builds it.
class DemoSceneTest : public ::testing::Test {
protected:
    // The layouts must be registered before LoadScene, which finds "Demo" by name. The null
    // argument and the headless option keep the fixture from needing a real window.
    DemoSceneTest()
        : engine(std::make_unique<ManualClock>()),
          audio(engine, nullptr),
          resources(LYRICANTO_SOURCE_DIR "/assets") {
        UiSystemOptions options;
        options.headless = true;
        auto made = UiSystem::Create(engine, options);
        if (!made) ADD_FAILURE() << made.ErrorMessage();
        ui = std::move(made).Value();
        RegisterSceneLayouts(engine.Scenes(), resources, "Scenes");
        loaded = engine.Scenes().LoadScene("Demo");
        engine.RunFrame();
    }
    GameObject* Find(const char* path) {
        return engine.Scenes().FindByPath(std::string("CanvasRoot/WidgetGallery/") + path);
    }

    // The order of these members matters: the audio and UI systems are given the engine, so it is
    // constructed first and, since members are destroyed in reverse, outlives them.
    Engine engine;
    AudioSystem audio;
    Resources resources;
    std::unique_ptr<UiSystem> ui;
    // Kept for the test bodies to assert, because ASSERT macros return from the function and
    // cannot be used in a constructor.
    bool loaded = false;
};

TEST_F(DemoSceneTest, ShowsEveryWidget) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(Find("Title"), nullptr);
    // The argument is a null pointer that only carries the type to count; it is never
    // dereferenced.
    auto count = [&](auto* typeTag) {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        std::vector<T*> found;
        engine.Scenes().FindObjectsOfType<T>(found);
        return found.size();
    };
    // Images and texts have lower bounds because other widgets contain them too, so their number
    // shifts with small layout edits. The widgets below are counted exactly.
    EXPECT_GE(count(static_cast<Image*>(nullptr)), 10u);
    EXPECT_GE(count(static_cast<Text*>(nullptr)), 20u);
    EXPECT_EQ(count(static_cast<Button*>(nullptr)), 3u);
    EXPECT_EQ(count(static_cast<Toggle*>(nullptr)), 3u);
    EXPECT_EQ(count(static_cast<ToggleGroup*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<Slider*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<InputField*>(nullptr)), 2u);
    EXPECT_EQ(count(static_cast<ScrollRect*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<VerticalLayoutGroup*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<GridLayoutGroup*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<CanvasGroup*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<Animator*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<AudioSource*>(nullptr)), 1u);
    // A sprite that is set shows that the picture named in the layout was really found and
    // decoded, for both file formats.
    EXPECT_NE(Find("PngSprite")->GetComponent<Image>()->sprite, nullptr);
    EXPECT_NE(Find("SvgSprite")->GetComponent<Image>()->sprite, nullptr);
}

TEST_F(DemoSceneTest, TheChineseTitleIsDrawnInsideItsRectangle) {
    ASSERT_TRUE(loaded);
    ui->RenderNow();
    // Only the headless display exposes the surface whose pixels are read below.
    auto* display = dynamic_cast<HeadlessDisplay*>(&ui->GetDisplay());
    ASSERT_NE(display, nullptr);
    SDL_Surface* surface = display->Surface();
    Vector2 corners[4];
    ASSERT_TRUE(GetScreenCorners(*Find("Title"), corners));
    // The corners run from bottom-left clockwise, so 1 is the top-left and 3 the bottom-right. The
    // conversion gives display pixels, with y growing downwards as the loops expect.
    const Vector2 topLeft = ScreenPointToDisplay(corners[1]);
    const Vector2 bottomRight = ScreenPointToDisplay(corners[3]);
    std::set<uint32_t> colours;
    int dark = 0;
    for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y) {
        for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x) {
            // The rectangle may reach past the display, and reading there would leave the pixel
            // buffer.
            if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) continue;
            const uint32_t pixel = static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
            colours.insert(pixel);
            const uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            // A grey of 66 in each channel sums to 198 and counts as dark, while 67 gives 201 and
            // does not.
            if (r + g + b < 200) ++dark;
        }
    }
    // Glyphs, not an empty box: many dark text pixels and the antialiased shades between.
    EXPECT_GT(dark, 500);
    // A plain filled box would give only a few colours; smoothed glyph edges add many shades
    // between text and background.
    EXPECT_GT(colours.size(), 20u);
}

TEST_F(DemoSceneTest, ItsWidgetsAreWiredThroughTheLayout) {
    ASSERT_TRUE(loaded);
    UiAutomation automation(*ui);
    // This button is in the scene but cannot be used, so the search by text must not offer it.
    EXPECT_EQ(automation.FindClickableByText("不可用按钮"), nullptr);
    GameObject* start = automation.FindClickableByText("开始游戏");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(automation.Tap(*start).reachedTarget);
    EXPECT_EQ(Find("Status")->GetComponent<Text>()->text, "状态：点击了「开始游戏」");
    EXPECT_TRUE(Find("ClickSound")->GetComponent<AudioSource>()->IsPlaying());
    // The status text and the sound react within the tap itself, but the animator changes state
    // only when a frame is run.
    engine.RunFrame();
    EXPECT_EQ(Find("Breath")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Pressed");

    // The slider's listener runs inside SetValue, so the radial image has the new amount without a
    // frame in between.
    Find("Slider")->GetComponent<Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Find("RadialFill")->GetComponent<Image>()->fillAmount, 0.25f);

    auto* account = Find("Account")->GetComponent<InputField>();
    EXPECT_TRUE(automation.Type(*account, "pay@example.com"));
    EXPECT_EQ(account->GetText(), "pay@example.com");
    // Type reports whether the field accepted the input, and a read-only field refuses it.
    EXPECT_FALSE(automation.Type(*Find("ReadOnly")->GetComponent<InputField>(), "x"));
}

}  // namespace
