#pragma once
// The program's command line. Option names are an outside interface (scripts and tests use them),
// so they never change meaning.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    std::string dataDir;       // empty = $XDG_DATA_HOME/lyricanto, else ~/.local/share/lyricanto
    std::string assetsDir;     // empty = the packaged assets found next to the program
    std::string settingsFile;  // empty = built-in defaults (the local dev server)
    std::string scriptFile;
    std::string analyticsLog;
    std::string logLevel;  // empty = the game decides (the launch switches logging off)
    std::string timeZone;  // empty = the system's
    std::string now;       // YYYY-MM-DDTHH:MM:SS local wall-clock start; empty = the system's
    bool headless = false;
    bool fast = false;  // do not pace frames to real time (a window also drops vsync)
    bool printSavedData = false;
    bool help = false;
    bool version = false;
    double fixedStep = 1.0 / 60.0;  // seconds of game time per headless frame
    std::optional<int64_t> frames;  // quit after this many frames
    std::optional<uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // non-empty: the message for stderr; the program exits with status 2
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// The usage line and one line per option, for --help.
std::string HelpText();

}  // namespace app
