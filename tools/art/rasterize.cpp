// lyricanto-rasterize IN_DIR OUT_DIR: copies a drawn resource tree into the built resources,
// turning every SVG into a PNG of its own size on the way. The game could read the SVGs, but
// rasterising a full-screen picture costs tens of milliseconds at every start, a PNG a few.
// SVGs go through the same loader the game would use (SDL_image), so the pixels are the ones the
// game would have drawn itself.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Rasterise(const fs::path& svg, const fs::path& png) {
    SDL_Surface* surface = IMG_Load(svg.c_str());
    if (!surface) {
        std::fprintf(stderr, "%s: %s\n", svg.c_str(), IMG_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, png.c_str()) == 0;
    if (!saved) std::fprintf(stderr, "%s: %s\n", png.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lyricanto-rasterize IN_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path in = argv[1];
    const fs::path out = argv[2];
    std::error_code error;
    bool ok = true;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(in, error)) {
        if (!entry.is_regular_file()) continue;
        const fs::path target = out / fs::relative(entry.path(), in);
        fs::create_directories(target.parent_path(), error);
        if (entry.path().extension() == ".svg") {
            fs::path png = target;
            png.replace_extension(".png");
            ok = Rasterise(entry.path(), png) && ok;
            fs::remove(target, error);  // an SVG left by an older build would only confuse readers
        } else if (!fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error)) {
            std::fprintf(stderr, "%s: %s\n", target.c_str(), error.message().c_str());
            ok = false;
        }
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", in.c_str(), error.message().c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
