// The demo scene, loaded from its layout files and drawn headless, shows its Chinese labels as
// glyphs: each label's rectangle changes when the label is drawn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/render/text/Utf8.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLayouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {
namespace {

// Looks for one code point from U+4E00 to U+9FFF, the main block of Chinese characters. Text
// holding only Latin letters, digits or Chinese punctuation gives false, as does an empty string.
bool HasChinese(const std::string& s) {
    size_t pos = 0;
    while (pos < s.size()) {
        const char32_t c = utf8::Next(s, pos);
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    }
    return false;
}

// Copies the rectangle row by row. The pitch is in bytes, so dividing by 4 gives the row step in
// 32-bit pixels; r must lie inside the surface, as no bounds are checked.
std::vector<uint32_t> Pixels(SDL_Surface* s, const SDL_Rect& r) {
    std::vector<uint32_t> out;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x)
            out.push_back(static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
    }
    return out;
}

TEST(DemoScene, HeadlessScreenshotShowsChineseText) {
    Engine engine(std::make_unique<ManualClock>());
    Resources resources(LYRICANTO_SOURCE_DIR "/assets");
    Resources::SetCurrent(&resources);
    RegisterSceneLayout(engine.Scenes(), resources, "Demo", "Scenes/Demo");
    ASSERT_TRUE(engine.Scenes().LoadScene("Demo"));
    UiSystemOptions options;
    auto ui = UiSystem::Create(engine, options);
    ASSERT_TRUE(ui) << ui.ErrorMessage();
    engine.RunFrame();
    ASSERT_TRUE(ui.Value()->Screenshot(LYRICANTO_BINARY_DIR "/demo_scene.png"));

    std::vector<Text*> labels;
    engine.Scenes().FindObjectsOfType<Text>(labels);
    int checked = 0;
    for (Text* label : labels) {
        if (!HasChinese(label->text)) continue;
        const DrawItem* item = ui.Value()->Renderer().Frame().FindItem(label);
        if (!item || ui.Value()->Renderer().Frame().Batches()[item->batch].culled) continue;
        const ScreenQuad q = MakeScreenQuad(item->toScreen, item->rect);
        SDL_Rect r = q.pixels;
        // Only the part on screen and inside its clip (a scrolled list hides some rows).
        SDL_Rect visible{0, 0, 540, 960};
        if (item->clip >= 0) visible = ui.Value()->Renderer().Frame().Clips()[item->clip];
        // r shrinks to its visible part, and labels showing less than half their width or height
        // are skipped: 90 of 200 pixels is too little, 100 is enough.
        if (!SDL_IntersectRect(&r, &visible, &r) || r.w < q.pixels.w / 2 || r.h < q.pixels.h / 2) continue;
        SDL_Surface* drawn = static_cast<HeadlessDisplay&>(ui.Value()->GetDisplay()).Surface();
        ui.Value()->RenderNow();
        const std::vector<uint32_t> with = Pixels(drawn, r);
        // Only this label changes between the two renders, so differing pixels come from its
        // glyphs. It is enabled again before the next label is checked.
        label->SetEnabled(false);
        ui.Value()->RenderNow();
        const std::vector<uint32_t> without = Pixels(drawn, r);
        label->SetEnabled(true);
        int differing = 0;
        for (size_t i = 0; i < with.size(); ++i)
            differing += with[i] != without[i];
        EXPECT_GT(differing, 40) << "label \"" << label->text << "\" draws nothing at " << r.x << "," << r.y;
        ++checked;
    }
    // Without this, a scene whose labels were all skipped would pass with nothing compared.
    EXPECT_GE(checked, 3) << "the demo scene should show several Chinese labels";
    // resources is a local object, so the global pointer to it is cleared before it is destroyed.
    Resources::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine::test
