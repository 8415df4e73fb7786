#pragma once
// Layer indices (0..31) with a name table; a culling mask is a bit per layer.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layer {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;
    static constexpr int FORWARD_UI = 8;
    static constexpr int DIALOG_UI = 9;
    static constexpr int OUT_UI = 10;
    static constexpr int FORWARD_EFFECT = 11;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an index without a name.
    static std::string LayerToName(int layer);
    // Names a free index at run time; false when the index is out of range.
    static bool Define(int layer, std::string_view name);
    // Bit mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < COUNT ? 1u << layer : 0u; }
};

}  // namespace engine
