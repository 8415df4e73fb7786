/*
 * Collects the reset functions and runs them in registration order. ResetAll keeps the list,
 * because a slot registers only once per process.
 */
#include "game/launch/SingletonRegistry.h"

#include <vector>

namespace singleton_registry {

namespace {
std::vector<ResetFunction>& Functions() {
    static auto* functions = new std::vector<ResetFunction>();
    return *functions;
}
}  // namespace

void Register(ResetFunction reset) {
    Functions().push_back(reset);
}

void ResetAll() {
    for (ResetFunction reset : Functions())
        reset();
}

}  // namespace singleton_registry
