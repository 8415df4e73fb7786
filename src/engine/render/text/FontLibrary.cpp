/*
 * Serves different sizes and styles from a single open font by switching it in place, remembering
 * the current settings so that only real changes reach SDL_ttf. All callers share that font, so a
 * pointer from Get has to be used before the next Get or Metrics call changes it.
 */
#include "engine/render/text/FontLibrary.h"

#include <algorithm>

#include "engine/render/text/RichText.h"

namespace engine {
namespace {

constexpr int OPENING_SIZE = 16;

}  // namespace

platform::Result<std::unique_ptr<FontLibrary>> FontLibrary::Open(const FontFace& face) {
    // SDL_ttf counts its starts; the destructor's TTF_Quit balances this one.
    if (TTF_Init() != 0) return platform::Error{std::string("cannot start SDL_ttf: ") + TTF_GetError()};
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), OPENING_SIZE, face.index);
    if (!font) {
        // The message is built before TTF_Quit, while the error is still current.
        std::string error = "cannot open the font " + face.path + " (face " + std::to_string(face.index) +
                            "): " + TTF_GetError();
        TTF_Quit();
        return platform::Error{error};
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    std::unique_ptr<FontLibrary> library(new FontLibrary(face, font));
    library->_pixelSize = OPENING_SIZE;
    return library;
}

FontLibrary::~FontLibrary() {
    TTF_CloseFont(_font);
    TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, uint8_t style) {
    // Requests are at least 1, so a stored size of 0 never matches and can stand for "unknown".
    pixelSize = std::clamp(pixelSize, 1, 512);
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & FONT_STYLE_BOLD) ttfStyle |= TTF_STYLE_BOLD;
    if (style & FONT_STYLE_ITALIC) ttfStyle |= TTF_STYLE_ITALIC;
    if (pixelSize != _pixelSize) {
        ++_switches;
        if (TTF_SetFontSize(_font, pixelSize) != 0) {
            _pixelSize = 0;  // unknown now: the next call tries again
            return nullptr;
        }
        _pixelSize = pixelSize;
    }
    if (ttfStyle != _ttfStyle) {
        ++_switches;
        TTF_SetFontStyle(_font, ttfStyle);
        _ttfStyle = ttfStyle;
    }
    return _font;
}

FontMetrics FontLibrary::Metrics(int pixelSize, uint8_t style) {
    TTF_Font* font = Get(pixelSize, style);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative number; -4 is returned as 4.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

}  // namespace engine
