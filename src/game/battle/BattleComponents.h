#pragma once
// Registers the battle screens and rows for layout files.
namespace engine {
class ComponentRegistry;
}

void RegisterBattleComponents(engine::ComponentRegistry& registry);
