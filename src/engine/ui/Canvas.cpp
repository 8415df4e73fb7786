/*
 * Turns sorting layer names into draw positions and finds a canvas's place among its parents. The
 * layer list is one static shared by the whole program, and names are looked up on each call, so a
 * Define also changes the order of canvases that already exist.
 */
#include "engine/ui/Canvas.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    // The layers the game's views and effects sort on, "Default" first.
    static std::vector<std::string> layers{"Default", "ForwardUI", "DialogUI", "ForwardEffect"};
    return layers;
}

}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
    }
    // An unknown name takes the position of "Default", which Define may have put anywhere in the
    // list.
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == "Default") return static_cast<int>(i);
    }
    return 0;
}

void SortingLayers::Define(std::initializer_list<const char*> names) {
    auto& layers = Layers();
    layers.assign(names.begin(), names.end());
    bool hasDefault = false;
    for (const auto& n : layers)
        hasDefault |= n == "Default";
    // Goes in front, so the given names move up by one: {"A", "B"} becomes Default 0, A 1, B 2.
    if (!hasDefault) layers.insert(layers.begin(), "Default");
}

int Canvas::SortingLayerId() const {
    return SortingLayers::IndexOf(sortingLayerName);
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* p = GetGameObject().Parent(); p != nullptr; p = p->Parent()) {
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* p = GetGameObject().Parent(); p != nullptr; p = p->Parent()) {
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    }
    return root;
}

}  // namespace engine
