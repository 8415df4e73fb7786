/*
 * Registers My under strings layout files use, so renaming either breaks them.
 */
#include "game/config/ConfigComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/config/My.h"

void RegisterConfigComponents(engine::ComponentRegistry& registry) {
    registry.Register<My>("My").Method("AddMoneyOnClick", &My::AddMoneyOnClick);
}
