#include "engine/automation/Script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/NumberCast.h"

namespace engine::automation {
namespace {

// Far beyond any test's need, and small enough that the clock's milliseconds stay in range.
constexpr double MAX_CLOCK_ADVANCE_SECONDS = 1e10;

struct Word {
    std::string text;
    size_t start = 0;  // offsets of the word in the line (quotes included), to take "the rest of the line"
    size_t end = 0;
    bool quoted = false;
};

// Splits a line into words; stops at an unquoted "#". Returns an error text for an open quote.
std::string SplitWords(const std::string& line, std::vector<Word>& words) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size() || line[i] == '#') break;
        Word word;
        word.start = i;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word.text += c;
                }
            }
            if (!closed) return "unclosed quote";
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word.text += line[i++];
        }
        word.end = i;
        words.push_back(std::move(word));
    }
    return {};
}

// Accepts finite numbers from 0 up that fill the whole word. "1.5s" fails because ptr stops at the
// s, "inf" and "nan" because from_chars reads them but isfinite refuses them, and "+5" because
// from_chars takes no plus sign.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// The rest of the line from word `first` on, without surrounding blanks and a trailing comment:
// each word as its text (a quoted one without its quotes), with the blanks between them kept.
std::string RestOfLine(const std::string& line, const std::vector<Word>& words, size_t first) {
    std::string rest;
    for (size_t i = first; i < words.size(); ++i) {
        if (i > first) rest.append(line, words[i - 1].end, words[i].start - words[i - 1].end);
        rest += words[i].text;
    }
    return rest;
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Drags and scrolls become floats: a number beyond a float (1e39) would convert undefined.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value) ||
        !platform::FitsInFloat(value))
        return std::nullopt;
    return value;
}

}  // namespace

ParsedScript ParseScript(const std::string& text) {
    ParsedScript result;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::vector<Word> words;
        auto fail = [&](const std::string& reason) {
            result.error = "line " + std::to_string(lineNumber) + ": " + line + ": " + reason;
        };
        if (std::string error = SplitWords(line, words); !error.empty()) {
            fail(error);
            return result;
        }
        if (words.empty()) continue;

        Command command{};
        command.line = lineNumber;
        command.source = line;
        const std::string& verb = words[0].text;
        const size_t argc = words.size() - 1;
        auto arg = [&](size_t i) -> const std::string& { return words[i].text; };
        auto needs = [&](size_t minArgs, size_t maxArgs, const char* usage) {
            if (argc >= minArgs && argc <= maxArgs) return true;
            fail(std::string("usage: ") + usage);
            return false;
        };
        auto seconds = [&](size_t i, double& out) {
            auto value = ParseSeconds(arg(i));
            if (!value) fail("not a number of seconds: " + arg(i));
            out = value.value_or(0);
            return value.has_value();
        };

        bool ok = true;
        if (verb == "frames") {
            command.kind = CommandKind::Frames;
            ok = needs(1, 1, "frames N") && seconds(1, command.number) &&
                 (platform::WholeNumberAs<long>(command.number).has_value() ||
                  (fail("frames takes a whole number"), false));
        } else if (verb == "wait") {
            command.kind = CommandKind::Wait;
            ok = needs(1, 1, "wait SECONDS") && seconds(1, command.number);
        } else if (verb == "wait-until") {
            command.kind = CommandKind::WaitUntil;
            ok = needs(2, 3, "wait-until PATH TEXT [SECS]");
            if (ok) {
                command.path = arg(1);
                command.text = arg(2);
                command.number = 10;
                if (argc == 3) ok = seconds(3, command.number);
            }
        } else if (verb == "tap") {
            command.kind = CommandKind::Tap;
            ok = needs(1, 1, "tap PATH");
            if (ok) command.path = arg(1);
        } else if (verb == "tap-text") {
            command.kind = CommandKind::TapText;
            ok = needs(1, SIZE_MAX, "tap-text TEXT");
            if (ok) command.text = RestOfLine(line, words, 1);
        } else if (verb == "type") {
            command.kind = CommandKind::Type;
            ok = needs(1, SIZE_MAX, "type PATH TEXT");
            if (ok) {
                command.path = arg(1);
                command.text = argc >= 2 ? RestOfLine(line, words, 2) : std::string();
            }
        } else if (verb == "key") {
            command.kind = CommandKind::KeyBack;
            ok = needs(1, 1, "key back") && (arg(1) == "back" || (fail("the only key is back"), false));
        } else if (verb == "app") {
            ok = needs(1, 1, "app pause|resume|quit");
            if (ok) {
                if (arg(1) == "pause")
                    command.kind = CommandKind::AppPause;
                else if (arg(1) == "resume")
                    command.kind = CommandKind::AppResume;
                else if (arg(1) == "quit")
                    command.kind = CommandKind::AppQuit;
                else
                    ok = (fail("app takes pause, resume or quit"), false);
            }
        } else if (verb == "clock") {
            ok = needs(2, 2, "clock set YYYY-MM-DDTHH:MM:SS | clock advance SECONDS");
            if (ok && arg(1) == "set") {
                command.kind = CommandKind::ClockSet;
                command.path = arg(2);
            } else if (ok && arg(1) == "advance") {
                command.kind = CommandKind::ClockAdvance;
                ok =
                    seconds(2, command.number) && (command.number <= MAX_CLOCK_ADVANCE_SECONDS ||
                                                   (fail("clock advance takes at most 1e10 seconds"), false));
            } else if (ok) {
                ok = (fail("clock takes set or advance"), false);
            }
        } else if (verb == "expect-text") {
            command.kind = CommandKind::ExpectText;
            ok = needs(1, SIZE_MAX, "expect-text PATH TEXT");
            if (ok) {
                command.path = arg(1);
                command.text = argc >= 2 ? RestOfLine(line, words, 2) : std::string();
            }
        } else if (verb == "expect-active") {
            command.kind = CommandKind::ExpectActive;
            ok = needs(2, 2, "expect-active PATH true|false");
            if (ok) {
                command.path = arg(1);
                if (arg(2) == "true" || arg(2) == "false")
                    command.flag = arg(2) == "true";
                else
                    ok = (fail("expect-active takes true or false"), false);
            }
        } else if (verb == "screenshot") {
            command.kind = CommandKind::Screenshot;
            ok = needs(1, 1, "screenshot FILE.png");
            if (ok) command.path = arg(1);
        } else if (verb == "dump") {
            command.kind = CommandKind::Dump;
            ok = needs(1, 1, "dump FILE.json");
            if (ok) command.path = arg(1);
        } else if (verb == "open-view") {
            command.kind = CommandKind::OpenView;
            ok = needs(1, SIZE_MAX, "open-view UITYPE [NAME=VALUE...]");
            if (ok) command.path = arg(1);
            for (size_t i = 2; ok && i <= argc; ++i) {
                const size_t eq = arg(i).find('=');
                if (eq == std::string::npos || eq == 0) {
                    ok = (fail("not NAME=VALUE: " + arg(i)), false);
                    break;
                }
                command.values.emplace_back(arg(i).substr(0, eq), arg(i).substr(eq + 1));
            }
        } else if (verb == "drag") {
            command.kind = CommandKind::Drag;
            ok = needs(3, 3, "drag PATH DX DY");
            if (ok) {
                command.path = arg(1);
                const auto dx = ParseNumber(arg(2));
                const auto dy = ParseNumber(arg(3));
                if (!dx || !dy) ok = (fail("drag takes two numbers of canvas units"), false);
                command.dx = dx.value_or(0);
                command.dy = dy.value_or(0);
            }
        } else if (verb == "scroll") {
            command.kind = CommandKind::Scroll;
            ok = needs(2, 2, "scroll PATH LINES");
            if (ok) {
                command.path = arg(1);
                const auto lines = ParseNumber(arg(2));
                if (!lines) ok = (fail("scroll takes a number of lines"), false);
                command.number = lines.value_or(0);
            }
        } else if (verb == "log") {
            command.kind = CommandKind::Log;
            command.text = RestOfLine(line, words, 1);
        } else {
            ok = (fail("unknown command " + verb), false);
        }
        if (!ok) return result;
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace engine::automation
