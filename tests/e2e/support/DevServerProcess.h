#pragma once
// The real lyricanto-devserver executable on a free loopback port with a throw-away state
// folder and its test hooks on. Stopped (and its folder removed) when destroyed.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class DevServerProcess {
public:
    explicit DevServerProcess(std::vector<std::string> extraArguments = {});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // Empty when the server did not report ready.
    const std::string& Origin() const { return _origin; }
    const std::filesystem::path& CaFile() const { return _caFile; }
    const std::filesystem::path& StateDir() const { return _stateDir; }
    std::string Errors() const;

    // Stops it now (SIGTERM, then SIGKILL after a while).
    void Stop();
    // "lyricanto-devserver approve --state-dir DIR --all": its exit status.
    int ApproveAll() const;

private:
    std::filesystem::path _stateDir;
    std::filesystem::path _out;
    std::filesystem::path _err;
    std::filesystem::path _caFile;
    std::string _origin;
    pid_t _pid = -1;
};
