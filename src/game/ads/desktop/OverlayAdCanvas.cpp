/*
 * Builds and runs the simulated ad surface: one overlay canvas, found or made through Get, that
 * carries at most one full-screen page and any number of boxes keyed by id. ShowPage stores a
 * real-time deadline and an end callback, then a repeating timer calls Tick until the time is up.
 * The deadline, the close button and a newer page all lead to EndPage, which tears the page down
 * and reports how it ended. Boxes have no timer and stay until hidden or replaced.
 */
#include "game/ads/desktop/OverlayAdCanvas.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {

// Ten checks a second, so a page ends at most about a tenth of a second after its deadline, frame
// time aside.
constexpr float TICK_SECONDS = 0.1f;

// Holds the one canvas for Get, which builds a new one whenever this reference yields null.
engine::Ref<OverlayAdCanvas>& Live() {
    static engine::Ref<OverlayAdCanvas> live;
    return live;
}

// Converts a rectangle measured downward from the parent's top-left corner. Anchors and pivot sit
// on that corner and y is negated, so x 20, y 100 becomes the anchored position (20, -100), 100
// units below the top edge.
engine::GameObject* TopLeftChild(engine::GameObject* parent, const char* name, float x, float y, float w,
                                 float h) {
    engine::GameObject* go = parent->CreateChild(name);
    engine::RectTransform& rt = go->rectTransform;
    rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};
    rt.pivot = {0.0f, 1.0f};
    rt.anchoredPosition = {x, -y};
    rt.sizeDelta = {w, h};
    return go;
}

engine::Text* AddLabel(engine::GameObject* parent, const char* name, const std::string& text, int fontSize) {
    engine::GameObject* go = parent->CreateChild(name);
    go->rectTransform.StretchToParent();
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::White();
    // Without this the text would catch taps meant for what lies behind it, such as the close
    // button.
    label->raycastTarget = false;
    return label;
}

}  // namespace

OverlayAdCanvas* OverlayAdCanvas::Get() {
    if (OverlayAdCanvas* live = Live().Get()) return live;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    // The page and its pending callback have to survive a scene change.
    engine->Scenes().DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    // The views' sorting layer, above the native-ad canvas: the plug-in draws over everything.
    canvas->sortingLayerName = "ForwardUI";
    canvas->sortingOrder = SORTING_ORDER;
    // One canvas unit per screen pixel: the plug-in's rectangles are in pixels.
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.0f;
    Live() = object->AddComponent<OverlayAdCanvas>();
    return Live().Get();
}

void OverlayAdCanvas::ShowPage(const std::string& title, float seconds, PageEnd onEnd) {
    // The old page's callback runs here with false, before anything of the new page exists.
    if (HasPage()) EndPage(false);
    engine::GameObject* page = GetGameObject().CreateChild("AdPage");
    page->rectTransform.StretchToParent();
    auto* shade = page->AddComponent<engine::Image>();
    shade->color = engine::Color::FromBytes(16, 16, 24, 255);  // takes every tap: the game is covered
    AddLabel(page, "Title", LangProxy::Shown(title), 40);

    engine::GameObject* countdown = page->CreateChild("Countdown");
    countdown->rectTransform.anchorMin = {0.0f, 0.0f};
    countdown->rectTransform.anchorMax = {1.0f, 0.0f};
    countdown->rectTransform.pivot = {0.5f, 0.0f};
    countdown->rectTransform.anchoredPosition = {0.0f, 60.0f};
    countdown->rectTransform.sizeDelta = {0.0f, 60.0f};
    _countdown = AddLabel(countdown, "Label", "", 28);

    engine::GameObject* close = page->CreateChild(CLOSE_BUTTON_NAME);
    close->rectTransform.anchorMin = close->rectTransform.anchorMax = {1.0f, 1.0f};
    close->rectTransform.pivot = {1.0f, 1.0f};
    close->rectTransform.anchoredPosition = {-24.0f, -24.0f};
    close->rectTransform.sizeDelta = {140.0f, 64.0f};
    auto* closeBox = close->AddComponent<engine::Image>();
    closeBox->color = engine::Color::FromBytes(90, 90, 100, 255);
    closeBox->cornerRadius = 12.0f;
    auto* button = close->AddComponent<engine::Button>();
    // Holds a reference instead of a bare pointer, so a click after the canvas is gone does
    // nothing.
    button->onClick.AddListener([self = engine::Ref<OverlayAdCanvas>(this)] {
        if (OverlayAdCanvas* live = self.Get()) live->ClosePage();
    });
    AddLabel(close, "Label", LangProxy::Shown("关闭"), 28);

    _page = page;
    _onEnd = std::move(onEnd);
    _endsAt = GetEngine().GetTime().RealtimeAsDouble() + seconds;
    // Tick never computes -1, because time left above zero rounds up to at least 1, so the first
    // call always writes the label.
    _shownSeconds = -1;
    // Fills in the countdown at once instead of leaving it blank until the first timer interval.
    Tick();
    _ticker = GetEngine().GetScheduler().Every(
        TICK_SECONDS, [this] { Tick(); }, this, engine::TimeKind::Real);
}

void OverlayAdCanvas::Tick() {
    if (!HasPage()) return;
    const double left = _endsAt - GetEngine().GetTime().RealtimeAsDouble();
    if (left <= 0.0) {
        EndPage(true);
        return;
    }
    // Rounds up: 2.95 seconds left shows 3 and 0.05 shows 1, so 0 is never displayed.
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds == _shownSeconds) return;  // the label changes once a second
    _shownSeconds = seconds;
    if (engine::Text* label = _countdown.Get())
        label->text = GameUtil::Format(LangProxy::Shown("广告剩余 {0} 秒"), seconds);
}

void OverlayAdCanvas::ClosePage() {
    if (HasPage()) EndPage(false);
}

// The single exit for a page. All page state is cleared before the callback runs, and nothing is
// touched after it, so the callback may open another page from inside.
void OverlayAdCanvas::EndPage(bool completed) {
    _ticker.Cancel();
    if (engine::GameObject* page = _page.Get()) engine::Destroy(page);
    _page = nullptr;
    _countdown = nullptr;
    PageEnd onEnd = std::move(_onEnd);
    // A moved-from std::function has an unspecified value; clearing it keeps the old callback from
    // being run twice.
    _onEnd = nullptr;
    if (onEnd) onEnd(completed);
}

void OverlayAdCanvas::ShowBox(const std::string& id, const AdRect& rect, const std::string& label) {
    // Keeps one box per id. Overwriting the map entry alone would drop the reference and leave the
    // old box on screen.
    HideBox(id);
    engine::GameObject* box =
        TopLeftChild(&GetGameObject(), "AdBox", rect.x, rect.y, rect.width, rect.height);
    auto* frame = box->AddComponent<engine::Image>();
    frame->color = engine::Color::FromBytes(40, 110, 200, 230);
    frame->raycastTarget = false;  // a stand-in box takes no taps
    AddLabel(box, "Label", LangProxy::Shown(label), 24);
    _boxes[id] = box;
}

// An unknown id is ignored; a known one loses its entry even if its object is already gone.
void OverlayAdCanvas::HideBox(const std::string& id) {
    const auto found = _boxes.find(id);
    if (found == _boxes.end()) return;
    if (engine::GameObject* box = found->second.Get()) engine::Destroy(box);
    _boxes.erase(found);
}

// An entry whose object no longer exists counts as no box.
bool OverlayAdCanvas::HasBox(const std::string& id) const {
    const auto found = _boxes.find(id);
    return found != _boxes.end() && found->second.Get() != nullptr;
}
