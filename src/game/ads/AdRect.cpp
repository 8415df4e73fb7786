#include "game/ads/AdRect.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/util/GameUtil.h"

namespace {

// Whole pixels; a value beyond the 32-bit range (or not a number) is clamped so that the text
// always holds a decimal integer the plug-in can parse.
std::string PixelText(float value) {
    if (std::isnan(value)) return "0";
    const double rounded = GameUtil::RoundHalfToEven(static_cast<double>(value));
    constexpr double LOW = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGH = std::numeric_limits<std::int32_t>::max();
    const double clamped = rounded < LOW ? LOW : (rounded > HIGH ? HIGH : rounded);
    return std::to_string(static_cast<std::int32_t>(clamped));
}

}  // namespace

std::string AdRect::ToJson() const {
    std::string json = "{\"posX\":\"";
    json += PixelText(x);
    json += "\",\"posY\":\"";
    json += PixelText(y);
    json += "\",\"sizeX\":\"";
    json += PixelText(width);
    json += "\",\"sizeY\":\"";
    json += PixelText(height);
    json += "\"}";
    return json;
}
