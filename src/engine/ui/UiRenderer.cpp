/*
 * Runs a UI frame in two steps: Prepare resolves the scenes into a UiFrame and condenses it into a
 * list of words, and Draw paints that frame. Comparing the list with the one last drawn tells a
 * caller whether drawing is needed at all. Draw relies on the frame and list left by Prepare, so
 * Prepare has to run first; Render does both in order.
 */
#include "engine/ui/UiRenderer.h"

#include <SDL_image.h>

#include <bit>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace engine {

// A configured font path is used as given, without the search or the Chinese coverage check. A
// located font lacking that coverage only logs a warning, while a failed search or open returns
// the error before a renderer is built.
platform::Result<std::unique_ptr<UiRenderer>> UiRenderer::Create(Display& display, const TextSettings& text) {
    if (!display.Renderer()) return platform::Error{"the display has no renderer"};
    FontFace face;
    if (!text.fontPath.empty()) {
        face.path = text.fontPath;
        face.index = text.faceIndex;
    } else {
        auto located = LocateFont(text.fontPattern);
        if (!located) return platform::Error{located.ErrorMessage()};
        face = *located;
        if (!face.coversChinese) {
            LogWarning("the font {} found for '{}' has no Chinese characters; install fonts-noto-cjk",
                       face.path, text.fontPattern);
        }
    }
    auto fonts = FontLibrary::Open(face);
    if (!fonts) return platform::Error{fonts.ErrorMessage()};
    return std::unique_ptr<UiRenderer>(new UiRenderer(display, std::move(fonts.Value())));
}

UiRenderer::UiRenderer(Display& display, std::unique_ptr<FontLibrary> fonts)
    : _display(display), _fonts(std::move(fonts)) {
    // The text cache needs the opened fonts, and the painter holds references to both caches, so
    // it is created last and released first.
    _texts = std::make_unique<TextCache>(display.Renderer(), *_fonts);
    _textures = std::make_unique<TextureStore>(display.Renderer());
    _painter = std::make_unique<UiPainter>(display.Renderer(), *_textures, *_texts);
}

UiRenderer::~UiRenderer() {
    // Textures go before the fonts and the renderer that made them.
    _painter.reset();
    _texts.reset();
    _textures.reset();
}

void UiRenderer::Resolve(SceneManager& scenes) {
    const PixelSize size = _display.OutputSize();
    // The size is published before the build, so code that reads Screen while the frame is built
    // sees this frame's size.
    Screen::SetSize(size.width, size.height);
    _frame.Build(scenes, size);
}

// Null clears to opaque black. A camera clears to its background colour for SolidColor and Skybox
// alike; with other flags the picture drawn so far stays.
void UiRenderer::ClearFor(const Camera* camera) {
    SDL_Renderer* r = _display.Renderer();
    if (!camera) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        return;
    }
    if (camera->clearFlags != CameraClearFlags::SolidColor && camera->clearFlags != CameraClearFlags::Skybox)
        return;
    const Color& c = camera->backgroundColor;
    SDL_SetRenderDrawColor(r, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(r);
}

void UiRenderer::Render(SceneManager& scenes, float unscaledDelta) {
    Prepare(scenes, unscaledDelta);
    Draw();
}

bool UiRenderer::Prepare(SceneManager& scenes, float unscaledDelta) {
    Resolve(scenes);
    // Fades advance before the stamp is taken, so a colour that moved on counts as a change in
    // this frame.
    for (const DrawItem& item : _frame.Items()) item.graphic->AdvanceTint(unscaledDelta);
    StampFrame();
    return _invalid || _stamp != _drawnStamp;
}

void UiRenderer::StampFrame() {
    // Exact float bits are compared, with no tolerance. Widening to 64 bits lets two floats share
    // a word: 1.0 and 0.0 pack to 0x3F80000000000000.
    auto bits = [](float f) { return uint64_t(std::bit_cast<uint32_t>(f)); };
    _stamp.clear();
    for (const Camera* camera : _frame.Cameras()) {
        _stamp.push_back(reinterpret_cast<uintptr_t>(camera));
        _stamp.push_back(uint64_t(camera->clearFlags) << 32 | camera->backgroundColor.Packed());
    }
    for (const CanvasBatch& batch : _frame.Batches()) {
        // An overlay batch, whose camera is null, gives 0 when shown and 1 when culled.
        _stamp.push_back(reinterpret_cast<uintptr_t>(batch.camera) ^ uint64_t(batch.culled));
    }
    for (const SDL_Rect& clip : _frame.Clips()) {
        // The cast to uint32_t keeps a negative y from sign-extending over the x in the upper
        // half.
        _stamp.push_back(uint64_t(uint32_t(clip.x)) << 32 | uint32_t(clip.y));
        _stamp.push_back(uint64_t(uint32_t(clip.w)) << 32 | uint32_t(clip.h));
    }
    for (const DrawItem& item : _frame.Items()) {
        // A fully transparent item draws nothing wherever it moves (a hidden page's animation).
        if (item.alpha * item.graphic->DrawColor().a <= 0.0f) continue;
        const Affine2D& m = item.toScreen;
        _stamp.push_back(reinterpret_cast<uintptr_t>(item.graphic));
        _stamp.push_back(bits(m.a) << 32 | bits(m.b));
        _stamp.push_back(bits(m.c) << 32 | bits(m.d));
        _stamp.push_back(bits(m.tx) << 32 | bits(m.ty));
        _stamp.push_back(bits(item.rect.x) << 32 | bits(item.rect.y));
        _stamp.push_back(bits(item.rect.width) << 32 | bits(item.rect.height));
        _stamp.push_back(bits(item.alpha) << 32 | uint32_t(item.clip));
        _stamp.push_back(item.batch);
        _stamp.push_back(item.graphic->VisualStamp());
    }
}

// Call Prepare before each Draw: the swap leaves the older list in _stamp until StampFrame clears
// it.
void UiRenderer::Draw() {
    _invalid = false;
    _drawnStamp.swap(_stamp);
    // Gives a defined black background even when there is no camera or none of them clears.
    ClearFor(nullptr);
    _painter->BeginFrame(&_frame.Clips());
    const auto& batches = _frame.Batches();
    const auto& items = _frame.Items();
    auto drawBatch = [&](const CanvasBatch& batch) {
        for (uint32_t i = 0; i < batch.itemCount; ++i) {
            // A batch is a run of neighbouring items: firstItem 5 with itemCount 3 draws items 5,
            // 6 and 7, in that order.
            const DrawItem& item = items[batch.firstItem + i];
            item.graphic->Draw(*_painter, item);
        }
    };
    for (const Camera* camera : _frame.Cameras()) {
        _painter->EndFrame();  // clears ignore clip rectangles only when none is set
        ClearFor(camera);
        for (const CanvasBatch& batch : batches) {
            if (batch.camera == camera && !batch.culled) drawBatch(batch);
        }
    }
    // Batches without a camera come last, so they cover what the cameras drew.
    for (const CanvasBatch& batch : batches) {
        if (batch.camera == nullptr && !batch.culled) drawBatch(batch);
    }
    _painter->EndFrame();
    // The caches are told that the frame is over only after the last item has used their textures.
    _texts->EndFrame();
    _textures->EndFrame();
}

platform::Result<bool> UiRenderer::SaveScreenshot(const std::string& path) {
    auto pixels = _display.ReadPixels();
    if (!pixels) return platform::Error{pixels.ErrorMessage()};
    return SavePng(pixels.Value().get(), path);
}

}  // namespace engine
