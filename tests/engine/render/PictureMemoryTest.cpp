// What the renderer keeps for pictures and text stays bounded: a sprite drops its decoded pixels
// once its textures exist (and gets them back when a bake needs them), and every font size and
// style shares one opened face.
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
#include "engine/render/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestWorld.h"

namespace engine {
namespace {

// The pictures that the tests write go here, each under its own file name so that no test reads
// another's.
const std::string DIR = LYRICANTO_BINARY_DIR;

// Needs a surface with four bytes a pixel. The pitch is in bytes, so it is divided by 4 to step in
// whole pixels: with a pitch of 64, pixel (3, 2) is element 2 * 16 + 3 = 35.
uint32_t PixelOf(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Leaves the picture on disk and returns the same bytes, so a test can load one picture both by
// path and from memory.
std::vector<uint8_t> GradientPng(const std::string& path) {
    SurfacePtr picture = BakeBox(16, 8, 0.0f, Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255));
    EXPECT_TRUE(SavePng(picture.get(), path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Ends frames without drawing or waiting, so the store sees time pass only as a count of EndFrame
// calls.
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
    // The same picture as the PNG holds, but never encoded. The sprite takes the surface over, so
    // these pixels are its only copy and must survive.
    SurfacePtr copy = BakeBox(16, 8, 0.0f, Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255));
    const Case cases[] = {
        {"encoded bytes", Sprite::LoadBytes(bytes, "bytes").Value(), true},
        {"a file", Sprite::LoadFile(png).Value(), true},
        {"a surface, which has nothing to decode again from",
         Sprite::FromSurface(std::move(copy), "made").Value(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Asking for the surface decodes the pixels; the corner is kept to compare with the second
        // decoding below.
        const uint32_t corner = PixelOf(c.sprite->Surface(), 0, 0);
        ASSERT_NE(store.SpriteTexture(c.sprite), nullptr);
        EXPECT_TRUE(c.sprite->HasPixels());  // a bake may still follow
        // The texture is asked for again before each run of 60 frames, so the sprite stays in use
        // for all 180. What is released must be the pixels alone, not a texture dropped for want
        // of use.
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
        // The sprite keeps reporting its source size, 16 by 8, although the bake was made at 32 by
        // 16.
        EXPECT_EQ(c.sprite->Width(), 16);
        EXPECT_EQ(c.sprite->Height(), 8);
    }
}

TEST(PictureMemory, APngIsMeasuredFromItsHeaderAndDecodedWhenFirstDrawn) {
    const std::string png = DIR + "/picture_header.png";
    const std::vector<uint8_t> bytes = GradientPng(png);
    std::vector<uint8_t> damaged = bytes;  // header intact, picture data gone
    // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes together. Cutting
    // at 40 therefore keeps the size readable but leaves only 7 bytes of what follows.
    damaged.resize(40);
    const std::string damagedFile = DIR + "/picture_header_damaged.png";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded below.
    std::ofstream(damagedFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), std::streamsize(damaged.size()));
    auto display = HeadlessDisplay::Create(64, 64);
    ASSERT_TRUE(display);
    TextureStore store(display.Value()->Renderer());

    for (const SpritePtr& sprite :
         {Sprite::LoadBytes(bytes, "bytes").Value(), Sprite::LoadFile(png).Value()}) {
        SCOPED_TRACE(sprite->Name());
        // Must come before SpriteTexture, which decodes the picture. Width and Height have to
        // answer from the header alone.
        EXPECT_FALSE(sprite->HasPixels());
        EXPECT_EQ(sprite->Width(), 16);
        EXPECT_EQ(sprite->Height(), 8);
        ASSERT_NE(store.SpriteTexture(sprite), nullptr);
        ASSERT_TRUE(sprite->HasPixels());
        EXPECT_EQ(PixelOf(sprite->Surface(), 0, 0), 0xFFFF0000u);
    }
    // Damaged past its header: it has its declared size and draws as nothing, without a crash.
    for (const SpritePtr& sprite :
         {Sprite::LoadBytes(damaged, "damaged").Value(), Sprite::LoadFile(damagedFile).Value()}) {
        SCOPED_TRACE(sprite->Name());
        EXPECT_EQ(sprite->Width(), 16);
        // The failed decoding shows as a null surface, and both texture calls below must pass that
        // on as null.
        EXPECT_EQ(sprite->Surface(), nullptr);
        EXPECT_EQ(store.SpriteTexture(sprite), nullptr);
        EXPECT_EQ(store.ScaledSprite(sprite, 8, 4, 2.0f), nullptr);
    }
}

TEST(PictureMemory, WhatShowsNothingIsNeitherBakedNorDrawn) {
    struct Case {
        const char* name;
        float x;
        float alpha;
        float turn;  // degrees
        bool partlyFilled;
    };
    // The display is 540 px wide, 1080 canvas units.
    const Case cases[] = {
        {"transparent", 100, 0.0f, 0.0f, false},
        {"beyond the display's right edge", 1200, 1.0f, 0.0f, false},
        {"turned, beyond the right edge", 1300, 1.0f, 30.0f, false},
        {"partly filled and transparent", 100, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case starts BakeCount at zero, so the counts below belong to this
        // box alone.
        test::UiTestWorld world;
        GameObject* canvas = world.MakeCanvas();
        GameObject* go = test::UiTestWorld::Place(canvas, "Box", c.x, 100, 200, 100);
        go->rectTransform.localRotationZ = c.turn;
        auto* box = go->AddComponent<Image>();
        box->cornerRadius = 20.0f;  // a rounded box is baked
        box->color = Color::FromBytes(0, 200, 0, 255);
        box->color.a = c.alpha;
        if (c.partlyFilled) {
            box->type = ImageType::Filled;
            box->fillMethod = FillMethod::Horizontal;
            box->fillAmount = 0.5f;
        }
        TextureStore& textures = world.ui->Renderer().Textures();
        world.ui->RenderNow();
        EXPECT_EQ(textures.BakeCount(), 0u);
        // At its visible place the box covers pixels 50..149 by 50..99, so (70, 75) lies inside
        // it, clear of the rounded corners and within the left half that the partly filled case
        // shows. Pixel (5, 5) is plain background.
        EXPECT_EQ(world.Pixel(70, 75), world.Pixel(5, 5));  // nothing where it would be
        // Brought into view it is baked and drawn.
        go->rectTransform.anchoredPosition = {100, -100};
        go->rectTransform.localRotationZ = 0.0f;
        box->color.a = 1.0f;
        world.ui->RenderNow();
        EXPECT_EQ(textures.BakeCount(), 1u);
        EXPECT_EQ(world.Pixel(70, 75), 0xFF00C800u);
    }
}

TEST(PictureMemory, AllSizesShareOneFaceAndMeasureAsAFreshlyOpenedFace) {
    test::UiTestWorld world;
    FontLibrary& fonts = world.ui->Renderer().Fonts();
    const FontFace& face = fonts.Face();
    // Kept to compare with what later calls return: the pointer must stay the same whatever size
    // or style is asked for.
    TTF_Font* shared = fonts.Get(16, FONT_STYLE_NORMAL);
    ASSERT_NE(shared, nullptr);
    // Back and forth between sizes and styles, as labels of a screen ask for them.
    const struct {
        int pixels;
        uint8_t style;
    } asks[] = {{40, FONT_STYLE_NORMAL}, {13, FONT_STYLE_BOLD},   {40, FONT_STYLE_NORMAL},
                {72, FONT_STYLE_BOLD},   {13, FONT_STYLE_NORMAL}, {13, FONT_STYLE_BOLD},
                {200, FONT_STYLE_NORMAL}};
    const char* sample = "猜歌名 ABC 123";
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.pixels);
        TTF_Font* fresh = TTF_OpenFontIndex(face.path.c_str(), ask.pixels, face.index);
        ASSERT_NE(fresh, nullptr);
        // The hinting must match the library's, since it can change glyph widths and so the sizes
        // compared below.
        TTF_SetFontHinting(fresh, TTF_HINTING_LIGHT);
        if (ask.style & FONT_STYLE_BOLD) TTF_SetFontStyle(fresh, TTF_STYLE_BOLD);
        // Asked before Get, so Metrics has to give the figures for this size and style by itself.
        const FontMetrics m = fonts.Metrics(ask.pixels, ask.style);
        EXPECT_EQ(m.ascent, TTF_FontAscent(fresh));
        // SDL_ttf gives the descent as a negative number below the baseline, while FontMetrics
        // keeps it positive.
        EXPECT_EQ(m.descent, -TTF_FontDescent(fresh));
        EXPECT_EQ(m.lineSkip, TTF_FontLineSkip(fresh));
        TTF_Font* font = fonts.Get(ask.pixels, ask.style);
        // As one font serves all the asks, a pointer from an earlier Get measures at the size and
        // style asked for last.
        EXPECT_EQ(font, shared);
        int w = 0, h = 0, freshW = 0, freshH = 0;
        TTF_SizeUTF8(font, sample, &w, &h);
        TTF_SizeUTF8(fresh, sample, &freshW, &freshH);
        EXPECT_EQ(w, freshW);
        EXPECT_EQ(h, freshH);
        TTF_CloseFont(fresh);
    }
}

TEST(PictureMemory, ALabelScaledThroughManySizesDrawsAtEachSize) {
    test::UiTestWorld world;
    GameObject* canvas = world.MakeCanvas();
    GameObject* go = test::UiTestWorld::Place(canvas, "Label", 0, 0, 1000, 400);
    auto* label = go->AddComponent<Text>();
    label->text = "猜歌";
    label->fontSize = 20;
    label->color = Color::FromBytes(255, 255, 255);
    world.ui->RenderNow();
    const float small = label->PreferredWidth();
    // Every drawing asks for another pixel size, as a scaling animation does.
    float previous = small;
    // Runs through the sizes 21 to 99, with one drawing at each.
    for (int i = 1; i < 80; ++i) {
        label->fontSize = 20 + i;
        world.ui->RenderNow();
        // Equal widths are allowed, because rounding to whole pixels can hide a step of one unit.
        EXPECT_GE(label->PreferredWidth(), previous) << label->fontSize;
        previous = label->PreferredWidth();
    }
    // From 20 to 99 the size grows almost fivefold, so three times the width leaves ample room for
    // rounding.
    EXPECT_GT(previous, small * 3.0f);
    label->fontSize = 20;
    world.ui->RenderNow();
    // Back at the first size the width must be exactly the same, with nothing carried over from
    // the 79 sizes between.
    EXPECT_EQ(label->PreferredWidth(), small);
}

}  // namespace
}  // namespace engine
