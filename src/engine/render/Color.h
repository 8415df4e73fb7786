#pragma once
// An RGBA colour with channels in 0…1, as layouts and tweens use it; converted to bytes only when
// drawing.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // From bytes 0…255.
    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA" (case-insensitive); nothing for other text.
    static std::optional<Color> FromHex(std::string_view text);
    // The named colours rich text understands ("red", "white", "orange", …) or a hex form.
    static std::optional<Color> FromName(std::string_view text);
    static Color Lerp(const Color& from, const Color& to, float t);

    // Channel as a byte, clamped and rounded.
    uint8_t R8() const { return ToByte(r); }
    uint8_t G8() const { return ToByte(g); }
    uint8_t B8() const { return ToByte(b); }
    uint8_t A8() const { return ToByte(a); }
    // 0xRRGGBBAA of the bytes; equal packs mean the same drawn colour.
    uint32_t Packed() const {
        return (uint32_t(R8()) << 24) | (uint32_t(G8()) << 16) | (uint32_t(B8()) << 8) | A8();
    }

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Channel-wise arithmetic, so tweens can interpolate colours.
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    static uint8_t ToByte(float v) {
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
};

}  // namespace engine
