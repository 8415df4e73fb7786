// Layout templates (and animator controllers, the other layout-like files), with every game
// component registered as a real layout would find them.
#include "FuzzTarget.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "game/launch/GameSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (game::RegisterGameComponents(engine::ComponentRegistry::Default()), true);
    (void)registered;
    (void)engine::Template::Parse(FuzzText(data, size), "fuzz.json", engine::ComponentRegistry::Default());
    (void)engine::ParseAnimatorController(FuzzText(data, size), "fuzz.controller");
    return 0;
}
