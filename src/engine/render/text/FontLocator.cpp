/*
 * Asks fontconfig for the best match to a pattern and copies the file path, face index and Chinese
 * coverage into a FontFace. The configuration is loaded afresh on each call and destroyed before
 * returning, so nothing from fontconfig outlives the call.
 */
#include "engine/render/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

platform::Result<FontFace> LocateFont(const std::string& pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return platform::Error{"fontconfig could not load its configuration"};
    PatternPtr query(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!query) {
        FcConfigDestroy(config);
        return platform::Error{"not a font pattern: " + pattern};
    }
    // Configuration rules and then defaults must be filled in before FcFontMatch, which expects a
    // completed pattern.
    FcConfigSubstitute(config, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config, query.get(), &result));
    FontFace face;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch && file) {
        // The string belongs to `match`, so it is copied before the pattern is released.
        face.path = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &chars) == FcResultMatch && chars) {
            // Both characters must be present; a match without a character set leaves the flag
            // false.
            face.coversChinese = FcCharSetHasChar(chars, 0x4E2D) && FcCharSetHasChar(chars, 0x6587);  // 中文
        }
    }
    // Releases the patterns by hand so that they go before the configuration; `file` and `chars`
    // dangle from here on.
    match.reset();
    query.reset();
    FcConfigDestroy(config);
    if (face.path.empty()) return platform::Error{"no installed font matches " + pattern};
    return face;
}

}  // namespace engine
