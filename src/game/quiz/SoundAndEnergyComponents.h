#pragma once
// The energy and sound components layouts may name.
namespace engine {
class ComponentRegistry;
}

void RegisterSoundAndEnergyComponents(engine::ComponentRegistry& registry);
