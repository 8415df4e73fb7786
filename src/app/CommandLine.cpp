/*
 * Turns the argument list into filled options or an error text. ParseCommandLine walks the
 * arguments once, left to right, and looks each name up in two tables: flags that set a bool, and
 * options whose handler checks and stores one value. The first failure ends the walk and may leave
 * the options half filled, so a caller must look at the error before using them. Settings and
 * script files are checked on disk during the parse.
 */
#include "app/CommandLine.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace app {
namespace {

// The help text and the option's error message spell this limit out as 3600, so all three change
// together.
constexpr double MAX_FIXED_STEP_SECONDS = 3600.0;

// The whole text must be one number: "12x", " 12", "+12" and an empty text all fail, and so does a
// value too large for T. The locale plays no part, so the decimal sign is a point everywhere.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A folder opens as a stream too, and then reads as empty: only a regular file counts.
bool IsReadableFile(const std::string& path) {
    // With an error code a missing or unreachable path gives false instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path);
    return in.good();
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x" fails on its empty second
// half. The width is written before the height is parsed and stays changed if the height fails.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

bool LooksLikeLocalTime(const std::string& text) {
    // YYYY-MM-DDTHH:MM:SS; the values themselves are checked when the clock is set.
    static const std::string shape = "dddd-dd-ddTdd:dd:dd";
    // Equal lengths keep text[i] in range in the loop below.
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A d in the shape stands for one digit; every other character, the T included, must match
        // exactly.
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

}  // namespace

std::string UsageText() {
    return "usage: lyricanto [--data-dir DIR] [--assets DIR] [--settings FILE] [--headless] [--script FILE]\n"
           "                 [--fixed-step SECONDS] [--fast] [--now YYYY-MM-DDTHH:MM:SS] [--tz ZONE] [--seed "
           "N]\n"
           "                 [--analytics-log FILE] [--log-level LEVEL] [--frames N] [--window WxH]\n"
           "                 [--print-saved-data] [-h | --help] [--version]\n";
}

std::string HelpText() {
    return UsageText() +
           "\n"
           "A portrait song-quiz game. Without options it plays in a window against the local dev server.\n"
           "\n"
           "  --data-dir DIR            where the player's data is kept (default: ~/.local/share/lyricanto)\n"
           "  --assets DIR              the packaged assets (default: found beside the build or install)\n"
           "  --settings FILE           deployment settings (JSON: server origin, song store, cipher, CA)\n"
           "  --headless                no window and no sound, on a manual clock\n"
           "  --script FILE             run an automation script, then quit (status 0 when it passed)\n"
           "  --fixed-step SECONDS      headless: game time per frame (default 1/60, at most 3600)\n"
           "  --fast                    frames as fast as they go (no pacing, and no vsync in a window)\n"
           "  --now YYYY-MM-DDTHH:MM:SS start the clock at this local time\n"
           "  --tz ZONE                 the clock's time zone (default: the system's)\n"
           "  --seed N                  seed of every random draw, so runs repeat\n"
           "  --analytics-log FILE      where the analytics stand-ins write their events\n"
           "  --log-level LEVEL         debug, info, warning, error or off (else silent after the launch)\n"
           "  --frames N                quit after N frames\n"
           "  --window WxH              window or headless display size in pixels (default 540x960)\n"
           "  --print-saved-data        print preferences, save file and clip cache as JSON, then quit\n"
           "  -h, --help                this text\n"
           "  --version                 the program's version\n";
}

// A repeated option overwrites its earlier value, so the last one wins.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;

    using ValueHandler = std::function<std::string(const std::string&)>;  // returns an error text
    // The handlers hold a reference to this call's result and must not outlive it. An empty return
    // means the value was accepted.
    const std::map<std::string, ValueHandler> withValue = {
        {"--data-dir",
         [&](const std::string& v) {
             o.dataDir = v;
             // An empty name would silently mean the default profile.
             return v.empty() ? std::string("--data-dir takes a folder, not an empty text") : std::string();
         }},
        {"--assets",
         [&](const std::string& v) {
             o.assetsDir = v;
             return std::string();
         }},
        {"--settings",
         [&](const std::string& v) {
             // Stored before the check, so a refused name is still in the options beside the
             // error.
             o.settingsFile = v;
             return IsReadableFile(v) ? std::string() : "cannot read the settings file " + v;
         }},
        {"--script",
         [&](const std::string& v) {
             o.scriptFile = v;
             return IsReadableFile(v) ? std::string() : "cannot read the script file " + v;
         }},
        {"--analytics-log",
         [&](const std::string& v) {
             o.analyticsLog = v;
             return std::string();
         }},
        {"--log-level",
         [&](const std::string& v) {
             if (!engine::Log::ParseLevel(v))
                 return "--log-level takes debug, info, warning, error or off, not " + v;
             // The level is kept as text; the parse above serves only as a check.
             o.logLevel = v;
             return std::string();
         }},
        {"--tz",
         [&](const std::string& v) {
             o.timeZone = v;
             return std::string();
         }},
        {"--now",
         [&](const std::string& v) {
             o.now = v;
             return LooksLikeLocalTime(v) ? std::string() : "--now takes YYYY-MM-DDTHH:MM:SS, not " + v;
         }},
        {"--fixed-step",
         [&](const std::string& v) {
             // The negated comparisons below also refuse "nan", which parses as a number but
             // compares false with everything; "inf" fails the upper bound.
             double step = 0;
             // An hour a frame at most: the frame pacer and the clock turn it into whole nanoseconds
             // and milliseconds, and 1e300 s fits neither.
             if (!ParseNumber(v, step) || !(step > 0) || !(step <= MAX_FIXED_STEP_SECONDS))
                 return "--fixed-step takes a positive number of seconds up to 3600, not " + v;
             o.fixedStep = step;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             // An unsigned type takes no minus sign, so "-1" is refused instead of wrapping to a
             // huge seed.
             uint64_t seed = 0;
             if (!ParseNumber(v, seed)) return "--seed takes a whole number, not " + v;
             o.seed = seed;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             int64_t frames = 0;
             // Zero passes; "-5" parses into the signed type and is refused by the second test.
             if (!ParseNumber(v, frames) || frames < 0) return "--frames takes a whole number, not " + v;
             o.frames = frames;
             return std::string();
         }},
        {"--window",
         [&](const std::string& v) {
             return ParseWindowSize(v, o.windowWidth, o.windowHeight)
                        ? std::string()
                        : "--window takes WIDTHxHEIGHT, not " + v;
         }},
    };
    // These take no value and can't fail; -h and --help set the same bool.
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--fast", &o.fast}, {"--print-saved-data", &o.printSavedData},
        {"--help", &o.help},         {"-h", &o.help},     {"--version", &o.version},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names that start with two dashes are split, and at the first equals sign:
        // "--data-dir=a=b" gives the value "a=b".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A flag written with a value, such as "--fast=1", doesn't match here; the value table
        // lacks it too, so it ends as an unknown option.
        if (auto flag = flags.find(name); flag != flags.end() && !inlineValue) {
            *flag->second = true;
            continue;
        }
        auto option = withValue.find(name);
        if (option == withValue.end()) {
            // Quotes the argument as typed, because name may have lost its value part by now.
            result.error = "unknown option " + args[i] + "\n" + UsageText();
            return result;
        }
        std::string value;
        // "--assets=" has an inline value, though an empty one, so the next argument is not used
        // up in its place.
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Moving i on keeps the value from being read as an option. It is taken whatever it
            // looks like: "--assets --fast" names a folder "--fast" and sets no flag.
            value = args[++i];
        } else {
            result.error = name + " needs a value\n" + UsageText();
            return result;
        }
        // A handler's message goes out without the usage text, unlike the two errors above.
        if (std::string error = option->second(value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // The error is still empty here, which marks success; an empty argument list also ends here,
    // with the defaults untouched.
    return result;
}

}  // namespace app
