#include "engine/automation/AutomationDriver.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/automation/WidgetState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "platform/json/BoundedJson.h"
#include "platform/storage/AtomicFile.h"

namespace engine::automation {
namespace {

// "engine::Button" -> "Button": dumps show the names a layout file uses.
std::string ComponentTypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

bool ParseLocalDateTime(std::string_view text, int (&parts)[6]) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return false;
    // Each field is cut out by its fixed position: in 2024-03-09T07:05:00 the month is the 2
    // characters from offset 5, "03", and the hour the 2 from offset 11, "07".
    const int offsets[6] = {0, 5, 8, 11, 14, 17};
    const int lengths[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        int value = 0;
        for (int k = 0; k < lengths[i]; ++k) {
            const char c = text[offsets[i] + k];
            // A sign or blank inside a field fails here, so no part can be negative and the hour,
            // minute and second need only an upper bound below.
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        parts[i] = value;
    }
    static const int daysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it serves as an index: month 13 stops at parts[1] <= 12 and never
    // reads past the 12 entries of daysInMonth.
    return parts[1] >= 1 && parts[1] <= 12 && parts[2] >= 1 && parts[2] <= daysInMonth[parts[1] - 1] &&
           parts[3] < 24 && parts[4] < 60 && parts[5] < 60;
}

// Appends one node for the object to the array out. The children are collected into their own
// array by recursion and attached before the node itself is pushed, so the JSON nests just as the
// hierarchy does. Inactive objects are dumped too, with "active" set to false.
void DumpObject(const GameObject& object, nlohmann::json& out) {
    nlohmann::json node = nlohmann::json::object();
    node["name"] = object.Name();
    node["path"] = object.Path();
    node["active"] = object.ActiveInHierarchy();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.Components()) {
        // Components and children that are already being destroyed can still be in the lists;
        // leaving them out shows the tree without them.
        if (!component->IsDestroying()) components.push_back(ComponentTypeName(*component));
    }
    node["components"] = std::move(components);
    DescribeWidgets(object, node);
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : object.Children()) {
        if (!child->IsDestroying()) DumpObject(*child, children);
    }
    node["children"] = std::move(children);
    out.push_back(std::move(node));
}

}  // namespace

AutomationDriver::AutomationDriver(Engine& engine, UiSystem* ui, Hooks hooks)
    : _engine(engine), _ui(ui), _hooks(std::move(hooks)) {}

// The commands that need the UI call this first, which is what makes it valid for them to
// dereference _ui afterwards.
std::string AutomationDriver::NeedUi() const {
    return _ui ? std::string() : std::string("there is no display to drive (no user interface)");
}

std::string AutomationDriver::RunFrames(long count) {
    for (long i = 0; i < count && !_engine.QuitRequested(); ++i)
        _hooks.runFrame();
    return {};
}

std::string AutomationDriver::Wait(double seconds) {
    const double until = _engine.GetTime().TimeAsDouble() + seconds;
    // A time scale of 0 would never let game time pass; real time bounds the wait then.
    const double realLimit = _engine.GetTime().UnscaledTimeAsDouble() + seconds + 60.0;
    // The 1e-9 absorbs rounding in summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999, and without the margin a wait of 1 second would cost an eleventh frame.
    while (_engine.GetTime().TimeAsDouble() + 1e-9 < until && !_engine.QuitRequested()) {
        // Wait(5) fails once more than 65 unscaled seconds have gone by. A time scale of 0.5 needs
        // only 10 and passes.
        if (_engine.GetTime().UnscaledTimeAsDouble() > realLimit) return "game time does not advance";
        _hooks.runFrame();
    }
    return {};
}

// error is written only when the result is null; callers test the pointer, not the text.
GameObject* AutomationDriver::FindObject(std::string_view path, std::string& error) const {
    GameObject* object = _engine.Scenes().FindByPath(path);
    if (!object) error = "no object at " + std::string(path);
    return object;
}

// The return value is the problem and text the answer: text is left untouched when the object or
// its label is missing.
std::string AutomationDriver::ReadLabel(std::string_view path, std::string& text) const {
    std::string error;
    GameObject* object = FindObject(path, error);
    if (!object) return error;
    if (!ReadLabelText(*object, text)) return "no label at " + std::string(path);
    return {};
}

std::string AutomationDriver::WaitUntilText(std::string_view path, std::string_view text,
                                            double limitSeconds) {
    const double until = _engine.GetTime().UnscaledTimeAsDouble() + limitSeconds;
    std::string shown, lastProblem;
    for (;;) {
        lastProblem = ReadLabel(path, shown);
        if (lastProblem.empty() && shown == text) return {};
        if (_engine.GetTime().UnscaledTimeAsDouble() >= until || _engine.QuitRequested()) break;
        _hooks.runFrame();
    }
    if (!lastProblem.empty()) return lastProblem + " after " + std::to_string(limitSeconds) + " s";
    return "the label at " + std::string(path) + " shows \"" + shown + "\", not \"" + std::string(text) +
           "\", after " + std::to_string(limitSeconds) + " s";
}

std::string AutomationDriver::Tap(std::string_view path) {
    if (auto error = NeedUi(); !error.empty()) return error;
    std::string error;
    GameObject* object = FindObject(path, error);
    if (!object) return error;
    if (!object->ActiveInHierarchy()) return std::string(path) + " is not active";
    const TapResult result = UiAutomation(*_ui).Tap(*object);
    if (!result.delivered) return std::string(path) + " is not on screen";
    if (!result.reachedTarget) {
        return std::string(path) + " is covered by " +
               (result.hit ? result.hit->Path() : std::string("nothing"));
    }
    return {};
}

// Finds its target by the text on show, where Tap goes by path; from there both send the tap
// through UiAutomation, so a covered button fails here as well.
std::string AutomationDriver::TapText(std::string_view text) {
    if (auto error = NeedUi(); !error.empty()) return error;
    UiAutomation automation(*_ui);
    GameObject* button = automation.FindClickableByText(std::string(text));
    if (!button) return "no visible, interactable button shows \"" + std::string(text) + "\"";
    const TapResult result = automation.Tap(*button);
    if (!result.reachedTarget) return button->Path() + " is covered";
    return {};
}

std::string AutomationDriver::Type(std::string_view path, std::string_view text) {
    if (auto error = NeedUi(); !error.empty()) return error;
    std::string error;
    GameObject* object = FindObject(path, error);
    if (!object) return error;
    InputField* field = object->GetComponent<InputField>();
    if (!field) return "no input field at " + std::string(path);
    if (!UiAutomation(*_ui).Type(*field, std::string(text)))
        return std::string(path) + " does not take typing";
    return {};
}

std::string AutomationDriver::PressBack() {
    if (auto error = NeedUi(); !error.empty()) return error;
    UiAutomation(*_ui).PressBack();
    return {};
}

std::string AutomationDriver::Drag(std::string_view path, double dx, double dy) {
    if (auto error = NeedUi(); !error.empty()) return error;
    std::string error;
    GameObject* object = FindObject(path, error);
    if (!object) return error;
    UiAutomation automation(*_ui);
    const std::vector<Vector2> points =
        automation.DragPoints(*object, static_cast<float>(dx), static_cast<float>(dy), DRAG_STEPS);
    if (points.empty()) return std::string(path) + " is not on screen";
    GameObject* hit = automation.HitAt(points.front());
    if (!hit || (hit != object && !hit->IsChildOf(*object)))
        return std::string(path) + " is covered by " + (hit ? hit->Path() : std::string("nothing"));
    // One move a frame, as a finger moves: what follows a drag (inertia) sees real time pass.
    automation.QueuePointerDown(points.front());
    _hooks.runFrame();
    for (size_t i = 1; i < points.size() && !_engine.QuitRequested(); ++i) {
        automation.QueuePointerMove(points[i]);
        _hooks.runFrame();
    }
    automation.QueuePointerUp(points.back());
    _hooks.runFrame();
    return {};
}

std::string AutomationDriver::Scroll(std::string_view path, double lines) {
    if (auto error = NeedUi(); !error.empty()) return error;
    std::string error;
    GameObject* object = FindObject(path, error);
    if (!object) return error;
    if (!UiAutomation(*_ui).QueueScroll(*object, static_cast<float>(lines)))
        return std::string(path) + " is not on screen";
    _hooks.runFrame();
    return {};
}

std::string AutomationDriver::SetAppPaused(bool paused) {
    // The engine changes state before the hook runs, so onAppPause sees an engine that has already
    // been told. The hook is optional, unlike runFrame, which is called without a test.
    _engine.SetApplicationPaused(paused);
    if (_hooks.onAppPause) _hooks.onAppPause(paused);
    return {};
}

std::string AutomationDriver::Quit() {
    // This only raises the request; RunFrames, Wait, WaitUntilText and RunScript see it at their
    // next check.
    _engine.RequestQuit();
    return {};
}

std::string AutomationDriver::SetClock(std::string_view localDateTime) {
    ManualClock* clock = _engine.GetManualClock();
    if (!clock) return "the wall clock can only be moved on the manual clock";
    int p[6];
    if (!ParseLocalDateTime(localDateTime, p))
        return "not a local time YYYY-MM-DDTHH:MM:SS: " + std::string(localDateTime);
    clock->SetLocalDateTime(p[0], p[1], p[2], p[3], p[4], p[5]);
    return {};
}

std::string AutomationDriver::AdvanceClock(double seconds) {
    ManualClock* clock = _engine.GetManualClock();
    if (!clock) return "the wall clock can only be moved on the manual clock";
    // Moves the wall clock alone: SetUnixMillis shifts the start offset and leaves monotonic time
    // as it was, whereas ManualClock::Advance would move both. Seconds become whole milliseconds,
    // so 1.5 adds 1500, and a negative value moves the wall clock back.
    clock->SetUnixMillis(clock->UnixMillis() + static_cast<int64_t>(std::llround(seconds * 1000.0)));
    return {};
}

// Looks once and runs no frame; WaitUntilText is the one to use for text that needs time to
// appear.
std::string AutomationDriver::ExpectText(std::string_view path, std::string_view text) {
    std::string shown;
    if (auto error = ReadLabel(path, shown); !error.empty()) return error;
    if (shown != text) return "the label shows \"" + shown + "\", not \"" + std::string(text) + "\"";
    return {};
}

std::string AutomationDriver::ExpectActive(std::string_view path, bool active) {
    std::string error;
    GameObject* object = FindObject(path, error);
    if (!object) return active ? error : std::string();  // a missing object is not active
    if (object->ActiveInHierarchy() != active)
        return std::string(path) + (active ? " is not active" : " is active");
    return {};
}

std::string AutomationDriver::Screenshot(const std::string& file) {
    if (auto error = NeedUi(); !error.empty()) return error;
    auto written = _ui->Screenshot(file);
    return written ? std::string() : written.ErrorMessage();
}

std::string AutomationDriver::DumpText() const {
    nlohmann::json scenes = nlohmann::json::array();
    auto addScene = [&](const Scene& scene) {
        nlohmann::json roots = nlohmann::json::array();
        for (const auto& root : scene.RootGameObjects()) {
            if (!root->IsDestroying()) DumpObject(*root, roots);
        }
        scenes.push_back({{"scene", scene.Name()}, {"objects", std::move(roots)}});
    };
    SceneManager& sceneManager = _engine.Scenes();
    for (int i = 0; i < sceneManager.SceneCount(); ++i)
        addScene(*sceneManager.GetSceneAt(i));
    addScene(sceneManager.PersistentScene());

    nlohmann::json document = {{"frame", _engine.GetTime().FrameCount64()}, {"scenes", std::move(scenes)}};
    if (_hooks.storedData) {
        document["stored"] = platform::ParseBoundedJson(_hooks.storedData());
    }
    // Stored texts need not be UTF-8: dump them with replacement characters rather than throw.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AutomationDriver::Dump(const std::string& file) {
    // The dump holds the stored data: private to the user, as the stores themselves are.
    const std::string error = platform::AtomicFile::Write(file, DumpText() + "\n");
    return error.empty() ? std::string() : "cannot write " + file + " (" + error + ")";
}

void AutomationDriver::Log(std::string_view text) {
    // Script log lines are for the person running the script, whatever the game did to logging.
    std::fprintf(stderr, "[script] %.*s\n", static_cast<int>(text.size()), text.data());
}

std::string AutomationDriver::OpenView(const std::string& type,
                                       const std::vector<std::pair<std::string, std::string>>& values) {
    if (!_hooks.openView) return "this program opens no views by name";
    std::string error = _hooks.openView(type, values);
    if (!error.empty()) return error;
    // The view's template may load in this frame; run it so the next command sees the view.
    return RunFrames(1);
}

std::string AutomationDriver::Execute(const Command& c) {
    switch (c.kind) {
        case CommandKind::Frames:
            return RunFrames(static_cast<long>(c.number));
        case CommandKind::Wait:
            return Wait(c.number);
        case CommandKind::WaitUntil:
            return WaitUntilText(c.path, c.text, c.number);
        case CommandKind::Tap:
            return Tap(c.path);
        case CommandKind::TapText:
            return TapText(c.text);
        case CommandKind::Type:
            return Type(c.path, c.text);
        case CommandKind::KeyBack:
            return PressBack();
        case CommandKind::AppPause:
            return SetAppPaused(true);
        case CommandKind::AppResume:
            return SetAppPaused(false);
        case CommandKind::AppQuit:
            return Quit();
        case CommandKind::ClockSet:
            return SetClock(c.path);
        case CommandKind::ClockAdvance:
            return AdvanceClock(c.number);
        case CommandKind::ExpectText:
            return ExpectText(c.path, c.text);
        case CommandKind::ExpectActive:
            return ExpectActive(c.path, c.flag);
        case CommandKind::Screenshot:
            return Screenshot(c.path);
        case CommandKind::Dump:
            return Dump(c.path);
        case CommandKind::Log:
            Log(c.text);
            return {};
        case CommandKind::OpenView:
            return OpenView(c.path, c.values);
        case CommandKind::Drag:
            return Drag(c.path, c.dx, c.dy);
        case CommandKind::Scroll:
            return Scroll(c.path, c.number);
    }
    return "unknown command";
}

std::string AutomationDriver::RunScript(const ParsedScript& script) {
    // A script with a parse error runs none of its commands, not even the valid ones before the
    // bad line.
    if (!script.error.empty()) return script.error;
    for (const Command& command : script.commands) {
        // Commands after a quit are skipped, expectations included, and the script counts as
        // passed.
        if (_engine.QuitRequested()) break;
        if (std::string error = Execute(command); !error.empty()) {
            return "line " + std::to_string(command.line) + ": " + command.source + ": " + error;
        }
    }
    return {};
}

}  // namespace engine::automation
