#pragma once
// Makes the native-ad components available to layout files (the canvas "Prefabs/NativeAd"):
//   {"component": "UGUINativeAdUI", "nativeAdType": "Banner", "root": "Root", "rootPos": [0, 1680]}
//   {"component": "UGUINativeAdRoot"}
// The boot calls it once, before the first layout is instantiated.
namespace engine {
class ComponentRegistry;
}

void RegisterAdComponents(engine::ComponentRegistry& registry);
