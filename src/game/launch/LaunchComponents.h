#pragma once
// The launch components layouts may name: the launch driver, the launch view, the loading
// overlay and the long-lived managers.
namespace engine {
class ComponentRegistry;
}

void RegisterLaunchComponents(engine::ComponentRegistry& registry);
