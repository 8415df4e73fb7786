#pragma once
// Registers the task tab's components (song tasks, daily bonuses, the check-in panel, RedCheck)
// and the seven-day dialog with its day items, for layouts.
namespace engine {
class ComponentRegistry;
}

void RegisterTaskComponents(engine::ComponentRegistry& registry);
