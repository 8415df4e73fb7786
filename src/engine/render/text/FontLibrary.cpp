#include "engine/render/text/FontLibrary.h"

#include <algorithm>

#include "engine/render/text/RichText.h"

namespace engine {

platform::Result<std::unique_ptr<FontLibrary>> FontLibrary::Open(const FontFace& face) {
    // SDL_ttf counts its starts; the destructor's TTF_Quit balances this one.
    if (TTF_Init() != 0) return platform::Error{std::string("cannot start SDL_ttf: ") + TTF_GetError()};
    std::unique_ptr<FontLibrary> library(new FontLibrary(face));
    if (!library->Get(16, FONT_STYLE_NORMAL)) {
        return platform::Error{"cannot open the font " + face.path + " (face " + std::to_string(face.index) +
                               "): " + TTF_GetError()};
    }
    return library;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, opened] : _fonts)
        TTF_CloseFont(opened.font);
    _fonts.clear();
    TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, uint8_t style) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint32_t key = (uint32_t(pixelSize) << 8) | style;
    if (const auto it = _fonts.find(key); it != _fonts.end()) {
        it->second.lastUsedFrame = _frame;
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(_face.path.c_str(), pixelSize, _face.index);
    if (!font) return nullptr;
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & FONT_STYLE_BOLD) ttfStyle |= TTF_STYLE_BOLD;
    if (style & FONT_STYLE_ITALIC) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, ttfStyle);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.emplace(key, Opened{font, _frame});
    return font;
}

void FontLibrary::EndFrame() {
    while (_fonts.size() > MAX_OPEN_SIZES) {
        auto oldest = _fonts.end();
        for (auto it = _fonts.begin(); it != _fonts.end(); ++it) {
            if (oldest == _fonts.end() || it->second.lastUsedFrame < oldest->second.lastUsedFrame) oldest = it;
        }
        if (oldest->second.lastUsedFrame == _frame) break;  // all in use this frame
        TTF_CloseFont(oldest->second.font);
        _fonts.erase(oldest);
    }
    ++_frame;
}

FontMetrics FontLibrary::Metrics(int pixelSize, uint8_t style) {
    TTF_Font* font = Get(pixelSize, style);
    if (!font) return {};
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

}  // namespace engine
