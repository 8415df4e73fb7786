/*
 * Binds the names used in layout files to members of My; changing a string breaks layouts that use
 * it.
 */
#include "game/config/ConfigComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/config/My.h"

void RegisterConfigComponents(engine::ComponentRegistry& registry) {
    registry.Register<My>("My").Field("panel", &My::panel).Method("AddMoneyOnClick", &My::AddMoneyOnClick);
}
