/*
 * Translates between layer names, indices and mask bits through one process-wide table of 32
 * names. The table is filled with defaults on first use, and Define changes it for the lookups
 * that follow.
 */
#include "engine/core/Layer.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layer::COUNT>& Names() {
    static std::array<std::string, Layer::COUNT> names = [] {
        std::array<std::string, Layer::COUNT> n;
        n[Layer::DEFAULT] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[Layer::UI] = "UI";
        n[Layer::FORWARD_UI] = "ForwardUI";
        n[Layer::DIALOG_UI] = "DialogUI";
        n[Layer::OUT_UI] = "OutUI";
        n[Layer::FORWARD_EFFECT] = "ForwardEffect";
        return n;
    }();
    return names;
}
}  // namespace

int Layer::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // such as slot 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < COUNT; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string Layer::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return Names()[layer];
}

bool Layer::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= COUNT) return false;
    Names()[layer] = std::string(name);
    return true;
}

uint32_t Layer::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, which Bit turns into 0. "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace engine
