#pragma once
// What the "overlay" ad stand-in draws: a persistent canvas above everything the game draws,
// measured in screen pixels. It shows one simulated full-screen ad at a time (a dark page with a
// title, a countdown and a close button) and labelled boxes where banners and native cards would
// be drawn.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "game/ads/AdRect.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class OverlayAdCanvas : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "AdPluginOverlay";
    static constexpr int SORTING_ORDER = 32000;  // above the native-ad canvas (30000)
    static constexpr const char* CLOSE_BUTTON_NAME = "AdClose";

    // The live canvas, made on first use (null when no engine runs).
    static OverlayAdCanvas* Get();

    // Called once when the page goes: completed true when the time ran out, false when the close
    // button ended it early.
    using PageEnd = std::function<void(bool completed)>;
    // Replaces any page on screen (that one ends as closed early).
    void ShowPage(const std::string& title, float seconds, PageEnd onEnd);
    bool HasPage() const { return _page.Get() != nullptr; }
    // Ends the page as if its close button was pressed.
    void ClosePage();

    void ShowBox(const std::string& id, const AdRect& rect, const std::string& label);
    void HideBox(const std::string& id);
    bool HasBox(const std::string& id) const;

private:
    void EndPage(bool completed);
    void Tick();

    engine::Ref<engine::GameObject> _page;
    engine::Ref<engine::Text> _countdown;
    PageEnd _onEnd;
    double _endsAt = 0.0;  // real seconds since start
    int _shownSeconds = -1;
    engine::TimerHandle _ticker;
    std::map<std::string, engine::Ref<engine::GameObject>> _boxes;
};
