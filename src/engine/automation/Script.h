#pragma once
// The automation script language: one command a line, "#" starts a comment.
//
//   frames N | wait SECONDS | wait-until PATH TEXT [SECS] | tap PATH | tap-text TEXT | type PATH TEXT
//   key back | app pause|resume|quit | clock set YYYY-MM-DDTHH:MM:SS | clock advance SECONDS
//   expect-text PATH TEXT | expect-active PATH true|false | screenshot FILE | dump FILE | log TEXT
//   open-view UITYPE [NAME=VALUE...]
//   drag PATH DX DY | scroll PATH LINES
//
// Words are separated by blanks. A word may be written in double quotes to hold blanks, "#" or
// quotes (\" and \\ inside). A TEXT that ends its command (tap-text, type, expect-text, log) may also
// be written bare: it is then the rest of the line, inner blanks kept, and a quoted part of it
// counts as its text ("#" included). In wait-until, TEXT is one word.
//
// drag moves the pointer from the centre of PATH by DX, DY canvas units (y up, as in layouts) over
// several frames and lets go; scroll turns the mouse wheel over PATH (positive = away from you).
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::automation {

enum class CommandKind {
    Frames,
    Wait,
    WaitUntil,
    Tap,
    TapText,
    Type,
    KeyBack,
    AppPause,
    AppResume,
    AppQuit,
    ClockSet,
    ClockAdvance,
    ExpectText,
    ExpectActive,
    Screenshot,
    Dump,
    Log,
    OpenView,
    Drag,
    Scroll,
};

struct Command {
    CommandKind kind;
    int line = 0;        // 1-based line number in the script
    std::string source;  // the line as written, for error reports
    std::string path;    // object path, file name or local time text, by kind
    std::string text;    // label text, typed text or log text
    double number = 0;   // frames, seconds, time limit, wheel lines
    double dx = 0;       // drag: canvas units
    double dy = 0;
    bool flag = false;   // expect-active's expected state
    std::vector<std::pair<std::string, std::string>> values;  // open-view's NAME=VALUE pairs, in order
};

struct ParsedScript {
    std::vector<Command> commands;
    std::string error;  // "line N: <line>: <reason>" when the script is malformed
};

ParsedScript ParseScript(const std::string& text);

}  // namespace engine::automation
