#pragma once
// The program: turns a command line into a running game (window or headless), runs its frame
// loop and, with --script, the automation script. Returns the process exit status.
#include <string>
#include <vector>

namespace app {

// 0 success; 1 a script line failed or the game could not start; 2 bad command line or settings.
int RunProgram(const std::vector<std::string>& args);

}  // namespace app
