#pragma once
// The program: turns a command line into a running game (window or headless), runs its frame
// loop and, with --script, the automation script. Returns the process exit status.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class UiSystem;
}  // namespace engine

namespace app {

// What an embedding program (the whole-program benchmarks) may add to the frame loop.
struct ProgramHooks {
    // Runs after every frame of the loop, before pacing.
    std::function<void(engine::Engine&, engine::UiSystem&)> afterFrame;
};

// 0 success; 1 a script line failed or the game could not start; 2 bad command line or settings.
int RunProgram(const std::vector<std::string>& args, const ProgramHooks& hooks = {});

}  // namespace app
