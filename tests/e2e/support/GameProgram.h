#pragma once
// The real lyricanto program, run headless as a script would run it, against a dev server:
// a settings file pointing at the server, a data folder, a seed and a fixed wall clock. Each run
// gets its script as text and leaves its output, its analytics log and whatever it dumped in a
// folder of its own.
#include <filesystem>
#include <string>
#include <vector>

class DevServerProcess;

class GameProgram {
public:
    struct Run {
        int status = -1;
        std::string output;  // stdout and stderr together
        std::filesystem::path analyticsLog;
        std::filesystem::path dump;  // where the script's "dump" wrote, if it did
    };

    // Writes the settings file for `server` into `folder`; `extraSettings` (a JSON object) adds
    // or replaces members.
    GameProgram(const DevServerProcess& server, std::filesystem::path folder,
                const std::string& extraSettings = "{}");

    // Runs the script on the data folder. The script may write "dump {DUMP}": {DUMP} is replaced
    // by the run's dump file.
    Run RunScript(const std::string& script, const std::filesystem::path& dataDir, const std::string& now,
                  int seed = 7) const;
    // "--print-saved-data" on the data folder: the JSON text.
    std::string SavedData(const std::filesystem::path& dataDir) const;

    const std::filesystem::path& Folder() const { return _folder; }

    // The analytics events of a log (JSON lines) with their parameters, in order.
    struct Event {
        std::string id;
        std::vector<std::pair<std::string, std::string>> params;
        std::string Param(const std::string& key) const;
    };
    static std::vector<Event> ReadEvents(const std::filesystem::path& analyticsLog);

private:
    std::filesystem::path _folder;
    std::filesystem::path _settings;
    mutable int _runs = 0;
};
