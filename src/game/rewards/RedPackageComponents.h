#pragma once
// Registers the red-packet button, the red-packet screens and the history row, and the reward pop-up
// with its item display, for layouts.
namespace engine {
class ComponentRegistry;
}

void RegisterRedPackageComponents(engine::ComponentRegistry& registry);
