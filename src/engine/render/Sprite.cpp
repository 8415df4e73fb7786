/*
 * Creates sprites from files, encoded bytes or ready surfaces, and decodes their pixels as late as
 * it can. When the header gives a size, the sprite starts without pixels and Surface decodes them
 * on demand from the kept bytes or path; otherwise loading decodes at once. ReleasePixels drops
 * the pixels and a later Surface call brings them back. The width and height set at construction
 * never change, so each later decode has to match them.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <string_view>

namespace engine {
namespace {

uint64_t NextSpriteId() {
    // Counting starts at 1, which leaves 0 for the box keys in TextureStore. The atomic increment
    // keeps ids distinct even if sprites are created on several threads.
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Sprite::Sprite(SurfacePtr surface, std::string name, int width, int height)
    : _surface(std::move(surface)),
      _name(std::move(name)),
      _id(NextSpriteId()),
      _width(width),
      _height(height) {}

namespace {

struct PictureSize {
    int width = 0;
    int height = 0;
};

constexpr size_t PNG_HEADER_BYTES = 24;  // signature, then the IHDR chunk's length, type, width, height
// A header stating a longer side yields no size here, so the loaders fall back to decoding the
// image straight away.
constexpr uint32_t LARGEST_SIDE = 16384;

// The size a PNG declares in its header, read without decoding it; nothing for anything else.
std::optional<PictureSize> PngSize(const uint8_t* data, size_t size) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The fixed offsets read below end at byte 23, so this one check keeps them all in bounds.
    if (size < PNG_HEADER_BYTES) return std::nullopt;
    for (size_t i = 0; i < 8; ++i) {
        if (data[i] != SIGNATURE[i]) return std::nullopt;
    }
    // PNG stores numbers with the high byte first: 00 00 01 2C reads as 300. Each byte is widened
    // before shifting so that a high bit cannot overflow a signed int.
    auto be32 = [data](size_t at) {
        return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 |
               uint32_t(data[at + 3]);
    };
    if (be32(8) != 13 || data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R')
        return std::nullopt;
    const uint32_t w = be32(16);
    const uint32_t h = be32(20);
    // Checked while still unsigned, so the casts to int below cannot turn a huge value negative.
    if (w == 0 || h == 0 || w > LARGEST_SIDE || h > LARGEST_SIDE) return std::nullopt;
    return PictureSize{int(w), int(h)};
}

// A root tag that does not close within these bytes is not measured, and the image is decoded on
// load instead.
constexpr size_t SVG_HEAD_BYTES = 1024;  // the root element's start, after any prolog

// A whole number of pixels given for `name` in an element's attributes ("120" or "120px").
std::optional<int> PixelAttribute(std::string_view element, std::string_view name) {
    // Goes through each occurrence of the name until one stands as an attribute of its own, with
    // whitespace before it and an equals sign after it. Once that one is found its value decides:
    // anything but plain digits ends the search with nothing.
    for (size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        const char before = at > 0 ? element[at - 1] : ' ';
        if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;  // "stroke-width"
        size_t i = at + name.size();
        while (i < element.size() && element[i] == ' ')
            ++i;
        if (i >= element.size() || element[i] != '=') continue;
        ++i;
        while (i < element.size() && element[i] == ' ')
            ++i;
        if (i >= element.size() || (element[i] != '"' && element[i] != '\'')) return std::nullopt;
        const char quote = element[i++];
        const size_t end = element.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = element.substr(i, end - i);
        // "120px" becomes "120". A bare "px" is left alone and then fails the digit test.
        if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
        // Five digits at most keep n under 100000, so the sum below cannot overflow.
        if (value.empty() || value.size() > 5) return std::nullopt;
        int n = 0;
        for (char c : value) {
            if (c < '0' || c > '9') return std::nullopt;  // units, fractions, percentages: decode
            n = n * 10 + (c - '0');
        }
        return n;
    }
    return std::nullopt;
}

// The size an SVG's root element states in whole pixels, which is the size it is rasterised at;
// nothing when it is stated otherwise or not at all.
std::optional<PictureSize> SvgSize(const uint8_t* data, size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), std::min(size, SVG_HEAD_BYTES));
    const size_t open = head.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = head.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view element = head.substr(open, close - open);
    const auto w = PixelAttribute(element, "width");
    const auto h = PixelAttribute(element, "height");
    // Both sides are required, since one alone would leave the other to be worked out from the
    // aspect ratio.
    if (!w || !h || *w <= 0 || *h <= 0 || uint32_t(*w) > LARGEST_SIDE || uint32_t(*h) > LARGEST_SIDE)
        return std::nullopt;
    return PictureSize{*w, *h};
}

// The PNG test comes first because it is an exact match on fixed bytes, while the SVG test
// searches text.
std::optional<PictureSize> SizeFromHeader(const uint8_t* data, size_t size) {
    if (auto png = PngSize(data, size)) return png;
    return SvgSize(data, size);
}

// Reads no more than the first 1024 bytes. A shorter file simply gives a smaller count, which
// limits both parsers; one that cannot be opened gives nothing, and LoadFile then gets its error
// from SDL_image.
std::optional<PictureSize> FileSizeFromHeader(const std::string& path) {
    uint8_t head[SVG_HEAD_BYTES];
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const size_t read = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    return SizeFromHeader(head, read);
}

// Null passes straight through, and a failed conversion also comes out as null, so callers test
// only the result. The old surface is freed after the new one has been made from it.
SurfacePtr ToArgb(SurfacePtr surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return surface;
}

}  // namespace

// The sprite keeps ownership: the pointer lasts until ReleasePixels or the sprite's end. Filling
// the mutable cache is what lets this be const. A failed decode is not remembered, so the next
// call tries again.
SDL_Surface* Sprite::Surface() const {
    if (_surface) return _surface.get();
    SurfacePtr decoded;
    if (_encoded) {
        // The stream reads the kept bytes in place without copying them. The 1 passed to
        // IMG_Load_RW makes it close the stream, on failure as well.
        SDL_RWops* rw = SDL_RWFromConstMem(_encoded->data(), static_cast<int>(_encoded->size()));
        decoded.reset(IMG_Load_RW(rw, 1));
    } else if (!_file.empty()) {
        decoded.reset(IMG_Load(_file.c_str()));
    }
    decoded = ToArgb(std::move(decoded));
    // The same pixels as before, or none at all: a changed file must not change the sprite's size.
    if (decoded && decoded->w == _width && decoded->h == _height) _surface = std::move(decoded);
    return _surface.get();
}

bool Sprite::ReleasePixels() {
    // A sprite made only from a surface has no source to decode from again, so its pixels must
    // stay.
    if (!_surface || (!_encoded && _file.empty())) return false;
    _surface.reset();
    return true;
}

platform::Result<std::shared_ptr<Sprite>> Sprite::FromSurface(SurfacePtr surface, std::string name) {
    if (!surface) return platform::Error{"no pixels for sprite " + name};
    surface = ToArgb(std::move(surface));
    if (!surface) return platform::Error{"cannot convert sprite " + name + ": " + SDL_GetError()};
    // Read before the call below, where the surface is moved away and argument order is not fixed.
    const int w = surface->w;
    const int h = surface->h;
    return std::shared_ptr<Sprite>(new Sprite(std::move(surface), std::move(name), w, h));
}

platform::Result<std::shared_ptr<Sprite>> Sprite::LoadFile(const std::string& path) {
    if (const auto size = FileSizeFromHeader(path)) {
        // Succeeds on the header alone, so damage further into the file shows up only when Surface
        // returns null.
        std::shared_ptr<Sprite> sprite(new Sprite(nullptr, path, size->width, size->height));
        sprite->_file = path;
        return sprite;
    }
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) return platform::Error{"cannot read image " + path + ": " + IMG_GetError()};
    auto sprite = FromSurface(std::move(surface), path);
    // Set after FromSurface so that this sprite, too, can release its pixels and decode them again
    // from the path.
    if (sprite) sprite.Value()->_file = path;
    return sprite;
}

platform::Result<std::shared_ptr<Sprite>> Sprite::LoadBytes(const std::vector<uint8_t>& bytes,
                                                            const std::string& name) {
    if (bytes.empty()) return platform::Error{"image " + name + " is empty"};
    if (const auto size = SizeFromHeader(bytes.data(), bytes.size())) {
        std::shared_ptr<Sprite> sprite(new Sprite(nullptr, name, size->width, size->height));
        // Keeps a copy, so the caller's vector may go away before the first decode.
        sprite->_encoded = std::make_shared<const std::vector<uint8_t>>(bytes);
        return sprite;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(IMG_Load_RW(rw, 1));
    if (!surface) return platform::Error{"cannot decode image " + name + ": " + IMG_GetError()};
    auto sprite = FromSurface(std::move(surface), name);
    if (sprite) sprite.Value()->_encoded = std::make_shared<const std::vector<uint8_t>>(bytes);
    return sprite;
}

}  // namespace engine
