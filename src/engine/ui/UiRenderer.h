#pragma once
// Draws the canvases of the loaded scenes onto a display, once a frame: cameras by depth (each
// clearing to its background and drawing its canvases), then the overlay canvases. Owns the
// caches that make a steady frame cheap: the text textures and the baked shapes.
//
// It also knows whether a frame would look like the one it drew last: every drawn item's place,
// alpha, clip and visual stamp, the batches' culling and the cameras' backgrounds are kept as a
// list of words, and a window presents only when that list changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/TextureStore.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/TextCache.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class SceneManager;

// Where the label font comes from. The default asks fontconfig for a Simplified Chinese face.
struct TextSettings {
    std::string fontPath;  // a font file to use instead (a setting); empty = fontconfig
    int faceIndex = 0;     // face inside fontPath when it is a collection
    std::string fontPattern = CHINESE_FONT_PATTERN;
};

class UiRenderer {
public:
    static platform::Result<std::unique_ptr<UiRenderer>> Create(Display& display,
                                                                const TextSettings& text = {});
    ~UiRenderer();

    // Resolves and draws one frame (does not present). `unscaledDelta`, the real time since the
    // previous drawing, advances colour fades.
    void Render(SceneManager& scenes, float unscaledDelta);
    // Resolves the frame and advances colour fades; true when it would draw differently from
    // the last drawing (or after Invalidate). Draw then draws it.
    bool Prepare(SceneManager& scenes, float unscaledDelta);
    void Draw();
    // The next Prepare reports a change whatever it finds (the window lost its pixels, resized).
    void Invalidate() { _invalid = true; }
    // Resolves layout and hit-test data without drawing (pointer events between frames).
    void Resolve(SceneManager& scenes);

    // The drawn frame as a PNG (call between Render and Present).
    platform::Result<bool> SaveScreenshot(const std::string& path);

    Display& GetDisplay() { return _display; }
    const UiFrame& Frame() const { return _frame; }
    TextCache& Texts() { return *_texts; }
    TextureStore& Textures() { return *_textures; }
    FontLibrary& Fonts() { return *_fonts; }

private:
    UiRenderer(Display& display, std::unique_ptr<FontLibrary> fonts);
    void ClearFor(const Camera* camera);
    void StampFrame();

    Display& _display;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<TextCache> _texts;
    std::unique_ptr<TextureStore> _textures;
    std::unique_ptr<UiPainter> _painter;
    UiFrame _frame;
    std::vector<uint64_t> _stamp;       // the frame just prepared
    std::vector<uint64_t> _drawnStamp;  // the frame last drawn
    bool _invalid = true;
};

}  // namespace engine
