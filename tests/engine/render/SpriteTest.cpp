// Sprites come from PNG and SVG files; a broken file is an error, not a crash.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/ShapeBaker.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestWorld.h"

namespace engine {
namespace {

const std::string DIR = LYRICANTO_BINARY_DIR;

// The pitch is the length of a row in bytes, padding included, so a quarter of it is the step
// between rows in pixels. This holds for surfaces with four bytes per pixel, and x and y must lie
// inside the surface. With a pitch of 32, pixel (2, 2) is element 2 * 8 + 2 = 18. The expected
// values read as alpha, red, green, blue.
uint32_t PixelOf(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

TEST(Sprite, LoadsPngAndSvgAndRejectsGarbage) {
    const std::string png = DIR + "/sprite_test.png";
    SurfacePtr red = BakeBox(8, 4, 0.0f, Color::FromBytes(255, 0, 0), Color::FromBytes(255, 0, 0));
    ASSERT_TRUE(SavePng(red.get(), png));
    auto fromPng = Sprite::LoadFile(png);
    ASSERT_TRUE(fromPng) << fromPng.ErrorMessage();
    EXPECT_EQ(fromPng.Value()->Width(), 8);
    EXPECT_EQ(fromPng.Value()->Height(), 4);
    EXPECT_EQ(PixelOf(fromPng.Value()->Surface(), 2, 2), 0xFFFF0000u);

    const std::string svg = DIR + "/sprite_test.svg";
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                       << R"(<rect x="0" y="0" width="20" height="10" fill="#0000ff"/></svg>)";
    auto fromSvg = Sprite::LoadFile(svg);
    ASSERT_TRUE(fromSvg) << fromSvg.ErrorMessage();
    EXPECT_EQ(fromSvg.Value()->Width(), 20);
    EXPECT_EQ(fromSvg.Value()->Height(), 10);
    EXPECT_EQ(PixelOf(fromSvg.Value()->Surface(), 10, 5), 0xFF0000FFu);

    const std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(Sprite::LoadBytes(garbage, "Garbage"));
    EXPECT_FALSE(Sprite::LoadFile(DIR + "/no_such_file.png"));
}

TEST(Sprite, AnSvgStatingItsSizeIsMeasuredWithoutRasterisingAndDecodesToThatSize) {
    struct Case {
        const char* root;
        int width;  // 0: not stated in whole pixels, rasterised when loaded
        int height;
    };
    // The second root tag is built to mislead a simple search for the width: stroke-width comes
    // first, the quotes are single, the height has spaces around its equals sign, and the viewBox
    // names other numbers. The answer is still 24 × 6, not 3 or 48. A fractional width or a lone
    // viewBox counts as no stated size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="12">)", 30, 12},
        {R"(<?xml version="1.0"?><svg stroke-width="3" width='24px' height = "6" viewBox="0 0 48 12">)", 24,
         6},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30.5" height="12">)", 0, 0},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 12">)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        const std::string text =
            std::string(c.root) + R"(<rect x="0" y="0" width="100" height="100" fill="#00ff00"/></svg>)";
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        auto sprite = Sprite::LoadBytes(bytes, "svg");
        ASSERT_TRUE(sprite) << sprite.ErrorMessage();
        // This has to come before the call to Surface(), which decodes a sprite that has been
        // measured but has no pixels yet.
        EXPECT_EQ(sprite.Value()->HasPixels(), c.width == 0);
        if (c.width > 0) {
            EXPECT_EQ(sprite.Value()->Width(), c.width);
            EXPECT_EQ(sprite.Value()->Height(), c.height);
        }
        SDL_Surface* pixels = sprite.Value()->Surface();
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->w, sprite.Value()->Width());
        // The rectangle is larger than any of the pictures, so this pixel is green whichever size
        // was chosen.
        EXPECT_EQ(PixelOf(pixels, 1, 1), 0xFF00FF00u);
    }
}

TEST(Sprite, EveryShippedPictureDecodesToTheSizeItWasMeasuredAt) {
    // A picture measured from its header at one size and decoded at another would draw nothing.
    int checked = 0;
    for (const std::string& root : {std::string(LYRICANTO_SOURCE_DIR) + "/assets",
                                    std::string(LYRICANTO_BINARY_DIR) + "/built-assets"}) {
        // A root that does not exist is skipped, because the directory iterator would throw on it.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".svg" && ext != ".png") continue;
            SCOPED_TRACE(entry.path().string());
            auto sprite = Sprite::LoadFile(entry.path().string());
            ASSERT_TRUE(sprite) << sprite.ErrorMessage();
            // SDL_image decodes the file a second time, apart from Sprite, so the measured size is
            // compared with an independent one.
            SurfacePtr decoded(IMG_Load(entry.path().string().c_str()));
            ASSERT_TRUE(decoded);
            EXPECT_EQ(sprite.Value()->Width(), decoded->w);
            EXPECT_EQ(sprite.Value()->Height(), decoded->h);
            ++checked;
        }
    }
    // Without this count the test would pass when both roots are missing and no picture was
    // compared.
    EXPECT_GT(checked, 50);
}

TEST(Sprite, SetNativeSizeAndDrawnScaled) {
    test::UiTestWorld world;
    GameObject* canvas = world.MakeCanvas();
    auto* image = test::UiTestWorld::Place(canvas, "Icon", 0, 0, 10, 10)->AddComponent<Image>();
    image->sprite = Sprite::FromSurface(
                        BakeBox(64, 32, 0.0f, Color::FromBytes(0, 255, 0), Color::FromBytes(0, 255, 0)), "g")
                        .Value();
    // The image was placed at 10 × 10 units, which covers 5 × 5 pixels on this display. Pixel (31,
    // 15) can turn green only if the native size has replaced that, and the call must come before
    // the frame is rendered.
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().sizeDelta, (Vector2{64, 32}));
    world.ui->RenderNow();
    // 64 × 32 canvas units are 32 × 16 pixels on the half-size display.
    EXPECT_EQ(world.Pixel(31, 15), 0xFF00FF00u);
    EXPECT_NE(world.Pixel(33, 15), 0xFF00FF00u);
}

}  // namespace
}  // namespace engine
