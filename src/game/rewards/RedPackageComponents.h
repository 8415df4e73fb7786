#pragma once
// Registers the red-packet button, the red-packet screens and the history row for layouts.
namespace engine {
class ComponentRegistry;
}

void RegisterRedPackageComponents(engine::ComponentRegistry& registry);
