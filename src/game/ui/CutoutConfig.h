#pragma once
// What the screen's notch area shows behind a view: a colour and, optionally, an image. Announced
// as UI_UPDATE_CUTOUT whenever a view is shown or the stack falls back to it.
#include <string>

#include "engine/render/Color.h"

namespace UI {

class CutoutConfig {
public:
    // RGBA "F6F6F6FF" and "474B4FFF".
    static constexpr engine::Color normalColor = engine::Color::FromBytes(0xF6, 0xF6, 0xF6, 0xFF);
    static constexpr engine::Color grayClolor = engine::Color::FromBytes(0x47, 0x4B, 0x4F, 0xFF);

    // No image, grayClolor.
    static const CutoutConfig BLACK_CUTOUTCONFIG;
    // Image "title-shop", normalColor.
    static const CutoutConfig SHOP_CUTOUTCONFIG;

    CutoutConfig() = default;
    CutoutConfig(std::string image, engine::Color color)
        : colorForCutout(color), imgCutout(std::move(image)) {}

    // Sets the colour and returns this same object, for chaining at construction.
    CutoutConfig& SetColor(const engine::Color& color) {
        colorForCutout = color;
        return *this;
    }

    // "imgCutout:{0},colorForCutout:{1}", the colour as "RGBA(r, g, b, a)" with three decimals.
    std::string ToString() const;

    engine::Color colorForCutout = normalColor;
    std::string imgCutout;  // image name; empty = none
};

}  // namespace UI
