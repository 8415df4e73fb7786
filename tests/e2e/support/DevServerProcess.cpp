/*
 * Starts the dev server as a child process and learns its origin and CA file from the first line
 * it prints. The constructor redirects the child's output into files in a temporary folder and
 * polls them until that line is complete, the child ends or the time runs out. The process id is
 * the shared state: it is -1 once the child has been reaped, so Stop can be called repeatedly, and
 * the destructor stops the child before removing the folder.
 */
#include "e2e/support/DevServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A file that does not exist yet gives an empty text, so the start-up loop can poll before the
// child has created it.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lyricanto-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

DevServerProcess::DevServerProcess(std::vector<std::string> extraArguments) : _stateDir(MakeTempFolder()) {
    _out = _stateDir / "out.txt";
    _err = _stateDir / "err.txt";
    std::vector<std::string> arguments{
        LYRICANTO_DEVSERVER_EXE,        "--port",       "0",      "--state-dir",
        (_stateDir / "state").string(), "--test-hooks", "--seed", "7"};
    // Extra arguments go last, after the fixed ones.
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    _pid = fork();
    if (_pid == 0) {
        // _exit leaves the forked child without running the exit handlers or flushing the stdio
        // buffers it inherited from the test.
        if (!freopen(_out.c_str(), "w", stdout) || !freopen(_err.c_str(), "w", stderr)) _exit(126);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The ready line: "ready origin=https://127.0.0.1:PORT songs=... ca=PATH" (a watchdog ends the wait).
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < deadline;) {
        const std::string out = FileText(_out);
        const auto end = out.find('\n');
        // Only a finished line is parsed, since a poll may catch the file half written.
        if (end != std::string::npos) {
            const std::string line = out.substr(0, end);
            const auto origin = line.find("origin=");
            const auto songs = line.find(" songs=");
            const auto ca = line.find(" ca=");
            if (origin != std::string::npos && songs != std::string::npos && ca != std::string::npos) {
                _origin = line.substr(origin + 7, songs - origin - 7);
                _caFile = line.substr(ca + 4);
            }
            break;
        }
        int status = 0;
        // The child ended before it was ready. waitpid has reaped it, so the id is cleared to keep
        // Stop from signalling a process that later gets the same number.
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
}

DevServerProcess::~DevServerProcess() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(_stateDir, ignored);
}

std::string DevServerProcess::Errors() const {
    return FileText(_err);
}

void DevServerProcess::Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline;) {
        if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
            _pid = -1;
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
    kill(_pid, SIGKILL);
    // SIGKILL cannot be caught, so this wait may block.
    waitpid(_pid, nullptr, 0);
    _pid = -1;
}

int DevServerProcess::ApproveAll() const {
    const std::string command = std::string(LYRICANTO_DEVSERVER_EXE) + " approve --state-dir '" +
                                (_stateDir / "state").string() + "' --all >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
