#pragma once
// What the program does once, before the first scene loads, so that the game's pieces find each
// other: every game component is made known to the layout loader, and the hooks between
// subsystems that do not include each other are connected. Tests that boot the game call it too.
namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers every game component that layout files may name. Idempotent per registry.
void RegisterGameComponents(engine::ComponentRegistry& registry);
// Connects the cross-subsystem hooks (key configuration source, tips, ad unlock...).
void InstallGameHooks();

}  // namespace game
