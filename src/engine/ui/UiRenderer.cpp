/*
 * Resolves the loaded scenes into a frame and draws it through the painter. Create finds and opens
 * the font before any renderer exists; Resolve records the output size and rebuilds the frame;
 * Render resolves again, then draws the batches camera by camera and the overlays last. The frame
 * holds raw scene pointers, so Render never draws from an earlier one.
 */
#include "engine/ui/UiRenderer.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace engine {

platform::Result<std::unique_ptr<UiRenderer>> UiRenderer::Create(Display& display, const TextSettings& text) {
    if (!display.Renderer()) return platform::Error{"the display has no renderer"};
    FontFace face;
    // An explicit font path is used as given and skips the Chinese coverage check. A located font
    // that lacks the characters only causes a warning, so creation goes on.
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
    _texts = std::make_unique<TextCache>(display.Renderer(), *_fonts);
    _textures = std::make_unique<TextureStore>(display.Renderer());
    // The painter keeps references to both caches, so it is made last and the destructor drops it
    // first.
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
    // Set before the build so that code reading Screen, such as ComputeGeometry, works with the
    // same size as the frame.
    Screen::SetSize(size.width, size.height);
    _frame.Build(scenes, size);
}

// A null camera means the base clear to opaque black. A skybox camera is cleared to its background
// colour like a solid one; the remaining flags leave what earlier cameras drew.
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
    Resolve(scenes);
    ClearFor(nullptr);
    _painter->BeginFrame(&_frame.Clips());
    const auto& batches = _frame.Batches();
    const auto& items = _frame.Items();
    auto drawBatch = [&](const CanvasBatch& batch) {
        for (uint32_t i = 0; i < batch.itemCount; ++i) {
            const DrawItem& item = items[batch.firstItem + i];
            // Fades move on just before drawing, so this frame shows the new tint. Items in culled
            // batches are not advanced here.
            item.graphic->AdvanceTint(unscaledDelta);
            item.graphic->Draw(*_painter, item);
        }
    };
    for (const Camera* camera : _frame.Cameras()) {
        // EndFrame keeps the painter's clip list and forgets only the current index, so drawing
        // can go on afterwards and the next clipped item sets its clip again.
        _painter->EndFrame();  // clears ignore clip rectangles only when none is set
        ClearFor(camera);
        for (const CanvasBatch& batch : batches) {
            if (batch.camera == camera && !batch.culled) drawBatch(batch);
        }
    }
    for (const CanvasBatch& batch : batches) {
        if (batch.camera == nullptr && !batch.culled) drawBatch(batch);
    }
    _painter->EndFrame();
    _texts->EndFrame();
    _textures->EndFrame();
}

platform::Result<bool> UiRenderer::SaveScreenshot(const std::string& path) {
    auto pixels = _display.ReadPixels();
    if (!pixels) return platform::Error{pixels.ErrorMessage()};
    return SavePng(pixels.Value().get(), path);
}

}  // namespace engine
