/*
 * Defines the two shared notch presets and turns a config into one line of text, each colour
 * channel printed with three decimals.
 */
#include "game/ui/CutoutConfig.h"

#include <fmt/format.h>

namespace UI {

const CutoutConfig CutoutConfig::BLACK_CUTOUTCONFIG{"", CutoutConfig::grayClolor};
const CutoutConfig CutoutConfig::SHOP_CUTOUTCONFIG{"title-shop", CutoutConfig::normalColor};

std::string CutoutConfig::ToString() const {
    const engine::Color& c = colorForCutout;
    return fmt::format("imgCutout:{},colorForCutout:RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", imgCutout, c.r,
                       c.g, c.b, c.a);
}

}  // namespace UI
