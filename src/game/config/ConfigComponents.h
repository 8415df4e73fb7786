#pragma once
// Makes the configuration folder's scene components available to layout files:
//   {"type": "My"}   with the method "AddMoneyOnClick" (the quiz scene's exchange button)
// The boot calls it once, before the first layout is instantiated.
namespace engine {
class ComponentRegistry;
}

void RegisterConfigComponents(engine::ComponentRegistry& registry);
