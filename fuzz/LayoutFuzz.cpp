// Layout templates (and animator controllers, the other layout-like files): checked against every
// game component, as a real layout is, and built with the engine's own components, so that the
// field readers turn the values into positions, sizes, colours and numbers.
#include <memory>

#include "FuzzTarget.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/launch/GameSetup.h"

namespace {

struct World {
    World() : engine(std::make_unique<engine::ManualClock>()), resources(LYRICANTO_ASSETS_DIR, &builtins) {
        game::RegisterGameComponents(engine::ComponentRegistry::Default());
        engine::RegisterBuiltinComponents(builtins);
        engine.Scenes().Register("Main", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Main");
        engine.RunFrame();
    }
    engine::Engine engine;
    engine::ComponentRegistry builtins;
    engine::Resources resources;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World* world = new World();  // lives as long as the process: objects may outlast a run
    const std::string_view text = FuzzText(data, size);
    (void)engine::Template::Parse(text, "fuzz.json", engine::ComponentRegistry::Default());
    (void)engine::ParseAnimatorController(text, "fuzz.controller");
    if (auto layout = engine::Template::Parse(text, "fuzz.json", world->builtins)) {
        if (auto built = layout.Value()->Instantiate(nullptr, world->resources))
            engine::Destroy(built.Value());
        world->engine.RunFrame();
    }
    return 0;
}
