#pragma once
// Makes the localization components available to layout files:
//   {"type": "LocalizedText", "TextID": "LB_NETWORK_ERROR"}
//   {"type": "SetLocalizedText", "text": "Panel/Title"}   with the method "SetupTextID"
// The boot calls it once, before the first layout is instantiated.
namespace engine {
class ComponentRegistry;
}

namespace UI {

void RegisterLocalizationComponents(engine::ComponentRegistry& registry);

}  // namespace UI
