/*
 * Both RunScript and SavedData build one shell command line and read its output through popen.
 * They share the settings file that the constructor writes, so both see the same server settings.
 * RunScript returns its file paths in Run, and ReadEvents can then parse the analytics log found
 * there.
 */
#include "e2e/support/GameProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/support/DevServerProcess.h"

namespace {

// Single quotes make the shell take a path literally, spaces included; the text itself must hold
// no single quote.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

GameProgram::GameProgram(const DevServerProcess& server, std::filesystem::path folder,
                         const std::string& extraSettings)
    : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    _settings = _folder / "settings.json";
    nlohmann::json settings{{"rewardServerOrigin", server.Origin()},
                            {"songStoreBaseUrl", server.Origin() + "/songs/"},
                            {"caFile", server.CaFile().string()}};
    // Merged last, so a caller's member replaces a default of the same name; malformed JSON throws
    // out of the constructor.
    settings.update(nlohmann::json::parse(extraSettings));
    std::ofstream(_settings) << settings.dump(2);
}

GameProgram::Run GameProgram::RunScript(const std::string& script, const std::filesystem::path& dataDir,
                                        const std::string& now, int seed) const {
    // Numbering the files run1, run2 and so on keeps a later run from overwriting an earlier one's
    // dump.
    const std::string name = "run" + std::to_string(++_runs);
    Run run;
    run.analyticsLog = _folder / (name + "-analytics.jsonl");
    run.dump = _folder / (name + "-dump.json");
    std::string text = script;
    for (size_t at; (at = text.find("{DUMP}")) != std::string::npos;)
        text.replace(at, 6, run.dump.string());
    const std::filesystem::path scriptFile = _folder / (name + ".txt");
    // The temporary stream closes with this statement, so the script is complete on disk before
    // the program starts.
    std::ofstream(scriptFile) << text;

    const std::string command = std::string(LYRICANTO_EXE) + " --headless --fast --seed " +
                                std::to_string(seed) + " --tz UTC --now " + now + " --settings " +
                                Quoted(_settings.string()) + " --data-dir " + Quoted(dataDir.string()) +
                                " --analytics-log " + Quoted(run.analyticsLog.string()) + " --script " +
                                Quoted(scriptFile.string()) + " --log-level warning 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    // Draining the pipe before pclose keeps the child from blocking on a full pipe.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // pclose returns a wait status: on Linux exit code 3 arrives as 768 and is unpacked here.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The exit status is dropped, so a failed run shows up only as empty or unusable text.
std::string GameProgram::SavedData(const std::filesystem::path& dataDir) const {
    const std::string command = std::string(LYRICANTO_EXE) + " --settings " + Quoted(_settings.string()) +
                                " --data-dir " + Quoted(dataDir.string()) + " --print-saved-data 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    pclose(pipe);
    return out;  // standard output is the document alone
}

std::string GameProgram::Event::Param(const std::string& key) const {
    for (const auto& [k, v] : params) {
        if (k == key) return v;
    }
    return "<absent>";
}

std::vector<GameProgram::Event> GameProgram::ReadEvents(const std::filesystem::path& analyticsLog) {
    std::vector<Event> events;
    std::ifstream in(analyticsLog);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a malformed line becomes a discarded value, which is not an object
        // and is skipped.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (!parsed.is_object() || parsed.value("call", "") != "track") continue;
        Event event;
        event.id = parsed.value("id", "");
        if (auto params = parsed.find("params"); params != parsed.end() && params->is_object()) {
            // Strings are kept without their JSON quotes, other values as JSON text: 3 becomes
            // "3", true becomes "true".
            for (const auto& [key, value] : params->items())
                event.params.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
        events.push_back(std::move(event));
    }
    return events;
}
