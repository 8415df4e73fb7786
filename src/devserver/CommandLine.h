#pragma once
// The command line:
//   lyricanto-devserver [--state-dir DIR] [--host 127.0.0.1] [--port 8443] [--songs DIR]
//       [--config FILE] [--key TEXT] [--iv TEXT] [--quoted-answers] [--encrypt-config]
//       [--battle FILE] [--redraw-threshold FEN] [--approve-after SECONDS] [--seed N]
//       [--test-hooks] [--fault TARGET=KIND[:ARG][@COUNT]]...
//   lyricanto-devserver approve [--state-dir DIR] [--refuse] ORDER...|--all
// Defaults equal the game's built-in settings (origin https://127.0.0.1:8443, the cipher key and
// IV, the state folder whose ca.pem the game trusts), so both work with no arguments.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "devserver/FaultHooks.h"
#include "devserver/ServerContext.h"
#include "platform/Result.h"

namespace devserver {

struct ServeOptions {
    std::filesystem::path stateDir;
    std::string host = "127.0.0.1";
    int port = 8443;  // 0 = any free port (the ready line tells which)
    std::filesystem::path songsDir;
    std::filesystem::path configFile;
    std::filesystem::path battleFile;
    std::string key;  // secret
    std::string iv;   // secret
    bool quotedAnswers = false;
    bool encryptConfig = false;
    Economy economy;
    uint64_t seed = 0;
    bool testHooks = false;  // the /__test/ endpoints (loopback only)
    std::vector<FaultSetting> faults;

    ServeOptions();  // the defaults
    std::string Origin(int boundPort) const;
};

struct ApproveOptions {
    std::filesystem::path stateDir;
    std::vector<std::string> orders;
    bool all = false;
    bool refuse = false;  // refuse (and refund) instead of paying
};

struct CommandLine {
    enum class Mode { Serve, Approve, Help, Version };
    Mode mode = Mode::Serve;
    ServeOptions serve;
    ApproveOptions approve;

    static platform::Result<CommandLine> Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

}  // namespace devserver
