#pragma once
// Registers the prize wheels' components (roll wheel, lottery screen, prize panel, lamps) for
// layouts.
namespace engine {
class ComponentRegistry;
}

void RegisterLotteryComponents(engine::ComponentRegistry& registry);
