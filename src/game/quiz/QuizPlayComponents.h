#pragma once
// Makes the quiz scene's components (controller, panel stack, widgets, flying coin) known to the
// layout loader.
namespace engine {
class ComponentRegistry;
}

void RegisterQuizPlayComponents(engine::ComponentRegistry& registry);
