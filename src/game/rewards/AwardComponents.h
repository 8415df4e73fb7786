#pragma once
// Makes the award components (award manager, next-award line, background switch, award list and
// its cells) known to the layout loader.
namespace engine {
class ComponentRegistry;
}

void RegisterAwardComponents(engine::ComponentRegistry& registry);
