// What the renderer keeps for pictures and text stays bounded: a sprite drops its decoded pixels
// once its textures exist (and gets them back when a bake needs them), and a label that scales
// through many sizes does not keep a font open for each.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/TweenHelpers.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/render/ShapeBaker.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestWorld.h"

namespace engine {
namespace {

const std::string DIR = LYRICANTO_BINARY_DIR;

uint32_t PixelOf(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

std::vector<uint8_t> GradientPng(const std::string& path) {
    SurfacePtr picture = BakeBox(16, 8, 0.0f, Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255));
    EXPECT_TRUE(SavePng(picture.get(), path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void RunFrames(TextureStore& store, int frames) {
    for (int i = 0; i < frames; ++i)
        store.EndFrame();
}

TEST(PictureMemory, ASettledSpriteGivesUpItsPixelsAndDecodesThemAgainForABake) {
    const std::string png = DIR + "/picture_memory.png";
    const std::vector<uint8_t> bytes = GradientPng(png);
    auto display = HeadlessDisplay::Create(64, 64);
    ASSERT_TRUE(display);
    TextureStore store(display.Value()->Renderer());

    struct Case {
        const char* source;
        SpritePtr sprite;
        bool releases;
    };
    SurfacePtr copy = BakeBox(16, 8, 0.0f, Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255));
    const Case cases[] = {
        {"encoded bytes", Sprite::LoadBytes(bytes, "bytes").Value(), true},
        {"a file", Sprite::LoadFile(png).Value(), true},
        {"a surface, which has nothing to decode again from",
         Sprite::FromSurface(std::move(copy), "made").Value(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const uint32_t corner = PixelOf(c.sprite->Surface(), 0, 0);
        ASSERT_NE(store.SpriteTexture(c.sprite), nullptr);
        EXPECT_TRUE(c.sprite->HasPixels());  // a bake may still follow
        for (int second = 0; second < 3; ++second) {
            store.SpriteTexture(c.sprite);  // still shown
            RunFrames(store, 60);
        }
        EXPECT_EQ(c.sprite->HasPixels(), !c.releases);
        EXPECT_TRUE(store.HasSpriteTexture(*c.sprite));
        // A bake at a new size needs the pixels again: the same ones.
        ASSERT_NE(store.ScaledSprite(c.sprite, 32, 16, 0.0f), nullptr);
        ASSERT_TRUE(c.sprite->HasPixels());
        EXPECT_EQ(PixelOf(c.sprite->Surface(), 0, 0), corner);
        EXPECT_EQ(c.sprite->Width(), 16);
        EXPECT_EQ(c.sprite->Height(), 8);
    }
}

TEST(PictureMemory, ALabelScaledThroughManySizesKeepsFewFontsOpen) {
    test::UiTestWorld world;
    GameObject* canvas = world.MakeCanvas();
    GameObject* go = test::UiTestWorld::Place(canvas, "Label", 0, 0, 1000, 400);
    auto* label = go->AddComponent<Text>();
    label->text = "猜歌";
    label->fontSize = 40;
    label->color = Color::FromBytes(255, 255, 255);
    FontLibrary& fonts = world.ui->Renderer().Fonts();
    // Every drawing asks for another pixel size, as a scaling animation does.
    for (int i = 0; i < 80; ++i) {
        label->fontSize = 20 + i;
        world.ui->RenderNow();
        EXPECT_LE(fonts.OpenCount(), FontLibrary::MAX_OPEN_SIZES);
    }
    // What was closed opens again when asked for, and the label still draws.
    label->fontSize = 20;
    world.ui->RenderNow();
    EXPECT_GT(label->PreferredWidth(), 0.0f);
    EXPECT_NE(fonts.Get(10, 0), nullptr);
}

}  // namespace
}  // namespace engine
