#include "devserver/CommandLine.h"

#include <charconv>
#include <limits>
#include <random>

#include "devserver/WireCipher.h"
#include "platform/settings/DevServerPaths.h"
#include "platform/settings/Settings.h"

#ifndef LYRICANTO_DEVSERVER_DATA_DIR
// Fallback for builds that define no folder. Being relative, it is resolved against the working
// directory.
#define LYRICANTO_DEVSERVER_DATA_DIR "data/devserver"
#endif
#ifndef LYRICANTO_DEVSERVER_SONGS_DIR
#define LYRICANTO_DEVSERVER_SONGS_DIR "songs"
#endif

namespace devserver {
namespace {

// Accepts a number only if it fills the whole text and lies within low and high; on failure value
// keeps what it had. For a port, "80a", " 80", "+80" and "70000" are all refused. A number too
// large for T is reported by from_chars as an error and does not wrap.
template <class T>
bool ParseNumber(const std::string& text, T& value, T low, T high) {
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    if (parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// An installed server keeps its data in <program folder>/../share/lyricanto/{devserver,songs};
// a server in a build tree uses the folders the build compiled in.
std::filesystem::path InstalledShare() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path().parent_path() / "share" / "lyricanto";
}

std::filesystem::path DefaultFolder(const char* installedName, const char* built) {
    const std::filesystem::path share = InstalledShare();
    std::error_code ec;
    if (!share.empty() && std::filesystem::is_directory(share / installedName, ec))
        return share / installedName;
    return built;
}

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Starts at index 1 because index 0 is the word "approve". Whatever does not begin with "--",
// apart from -h, is taken as an order number; whether such an order exists is not known here.
platform::Result<CommandLine> ParseApprove(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.mode = CommandLine::Mode::Approve;
    line.approve.stateDir = platform::DevServerPaths::StateFolder();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--state-dir") {
            if (++i >= arguments.size()) return platform::Error{"--state-dir needs a folder"};
            line.approve.stateDir = arguments[i];
        } else if (argument == "--all") {
            line.approve.all = true;
        } else if (argument == "--refuse") {
            line.approve.refuse = true;
        } else if (argument == "--help" || argument == "-h") {
            line.mode = CommandLine::Mode::Help;
        } else if (argument.rfind("--", 0) == 0) {
            return platform::Error{"unknown option " + argument};
        } else {
            line.approve.orders.push_back(argument);
        }
    }
    // The two sides are equal when there is neither --all nor an order, and when there are both,
    // so exactly one of them must be given. Help is exempt, as it needs neither.
    if (line.mode == CommandLine::Mode::Approve && line.approve.all == !line.approve.orders.empty())
        return platform::Error{"approve takes order numbers or --all"};
    return line;
}

}  // namespace

ServeOptions::ServeOptions()
    : stateDir(platform::DevServerPaths::StateFolder()),
      songsDir(DefaultFolder("songs", LYRICANTO_DEVSERVER_SONGS_DIR)),
      configFile(DefaultFolder("devserver", LYRICANTO_DEVSERVER_DATA_DIR) / "android_config.json"),
      battleFile(DefaultFolder("devserver", LYRICANTO_DEVSERVER_DATA_DIR) / "battle.json"),
      key(platform::Settings::DEFAULT_CIPHER_KEY),
      iv(platform::Settings::DEFAULT_CIPHER_IV),
      seed(std::random_device{}()) {}

std::string ServeOptions::Origin(int boundPort) const {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return "https://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(boundPort);
}

platform::Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments[0] == "approve") return ParseApprove(arguments);

    CommandLine line;
    ServeOptions& options = line.serve;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto next = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        const std::string* text = nullptr;
        if (argument == "--help" || argument == "-h") {
            line.mode = Mode::Help;
        } else if (argument == "--version") {
            line.mode = Mode::Version;
        } else if (argument == "--quoted-answers") {
            options.quotedAnswers = true;
        } else if (argument == "--encrypt-config") {
            options.encryptConfig = true;
        } else if (argument == "--test-hooks") {
            options.testHooks = true;
        } else if (argument == "--state-dir" || argument == "--host" || argument == "--port" ||
                   argument == "--songs" || argument == "--config" || argument == "--key" ||
                   argument == "--iv" || argument == "--battle" || argument == "--redraw-threshold" ||
                   argument == "--approve-after" || argument == "--seed" || argument == "--fault") {
            if (!(text = next())) return platform::Error{argument + " needs a value"};
            if (argument == "--state-dir") {
                options.stateDir = *text;
            } else if (argument == "--host") {
                options.host = *text;
            } else if (argument == "--port") {
                if (!ParseNumber(*text, options.port, 0, 65535))
                    return platform::Error{"--port takes 0 to 65535"};
            } else if (argument == "--songs") {
                options.songsDir = *text;
            } else if (argument == "--config") {
                options.configFile = *text;
            } else if (argument == "--battle") {
                options.battleFile = *text;
            } else if (argument == "--key") {
                options.key = *text;
            } else if (argument == "--iv") {
                options.iv = *text;
            } else if (argument == "--redraw-threshold") {
                if (!ParseNumber(*text, options.economy.redrawThreshold, 1,
                                 std::numeric_limits<int32_t>::max()))
                    return platform::Error{"--redraw-threshold takes a positive amount in fen"};
            } else if (argument == "--approve-after") {
                int64_t seconds = 0;
                if (!ParseNumber<int64_t>(*text, seconds, 0, 10LL * 365 * 24 * 3600))
                    return platform::Error{"--approve-after takes seconds (0 = approve by hand only)"};
                options.economy.approveAfterMs = seconds * 1000;
            } else if (argument == "--seed") {
                if (!ParseNumber<uint64_t>(*text, options.seed, 0, std::numeric_limits<uint64_t>::max()))
                    return platform::Error{"--seed takes a whole number"};
            } else if (argument == "--fault") {
                auto fault = FaultHooks::Parse(*text);
                if (!fault) return platform::Error{"--fault: " + fault.ErrorMessage()};
                options.faults.push_back(std::move(fault.Value()));
                options.testHooks = true;
            }
        } else {
            return platform::Error{"unknown argument " + argument};
        }
    }
    // Never name the values: they are secrets.
    if (options.key.empty()) return platform::Error{"--key must not be empty"};
    if (options.iv.size() != WireCipher::IV_SIZE)
        return platform::Error{"--iv must be exactly 16 bytes of UTF-8"};
    if (options.testHooks && !IsLoopback(options.host))
        return platform::Error{"test hooks and faults are for loopback hosts only"};
    return line;
}

// The defaults named here are plain text, so they must be changed together with ServeOptions and
// Economy.
std::string CommandLine::Usage() {
    return R"(usage: lyricanto-devserver [options]
       lyricanto-devserver approve [--state-dir DIR] [--refuse] ORDER...|--all

The reward API, the configuration document and the song store on one HTTPS origin.

  --state-dir DIR          accounts, certificates (default the folder whose ca.pem the game trusts)
  --host HOST              address to listen on (default 127.0.0.1)
  --port PORT              port (default 8443; 0 = any free port)
  --songs DIR              song store folder (default: the clips made by the build)
  --config FILE            configuration document (default data/devserver/android_config.json)
  --key TEXT               the reward cipher's key text (default: the game's)
  --iv TEXT                the reward cipher's 16-byte IV (default: the game's)
  --quoted-answers         wrap API answers in JSON double quotes
  --encrypt-config         send the configuration document encrypted
  --battle FILE            opponent groups and robbers (default data/devserver/battle.json)
  --redraw-threshold FEN   cash-out amount and threshold (default 10000 = 100.00元)
  --approve-after SECONDS  pay cash-outs after this wait (default 0: only "approve" pays)
  --seed N                 seed for amounts and robberies (default random)
  --test-hooks             enable the /__test/ endpoints (faults, release, clock, rob) on loopback
  --fault FAULT            a test fault, TARGET=KIND[:ARG][@COUNT] (see src/devserver/README.md)
  -h, --help               this text
  --version                the program's version

When ready it prints one line: "ready origin=URL songs=URL ca=FILE".
approve pays the cash-outs under review with these order numbers (--all: every one; --refuse
refunds them instead), also while the server runs; --state-dir as above.
)";
}

}  // namespace devserver
