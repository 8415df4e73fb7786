/*
 * Builds a one-scene world for widget tests, then drives it and reads it back. The constructor
 * puts the preference store in place, registers and loads the scene whose callback fills canvas_,
 * hub_ and menu_, and subscribes to three hub events. Tests then parse or instantiate layouts
 * under that canvas, run frames, fire events through the hub, and check label texts or the names
 * gathered in announced_.
 */
#include "game/rewards/support/MoneyWidgetWorld.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/launch/EventManger.h"
#include "game/quiz/MenuManager.h"
#include "game/support/GameResources.h"

MoneyWidgetWorld::MoneyWidgetWorld() {
    services_.preferences = &preferences_;
    scope_ = std::make_unique<platform::ScopedServices>(services_);
    resources_ = testing_support::MakeGameResources();
    RegisterScene("Quiz", [this](engine::Scene&) {
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::CanvasScaler>();
        hub_ = engine::GameObject::Create("EventManger")->AddComponent<EventManger>();
        menu_ = engine::GameObject::Create("Menu")->AddComponent<MenuManager>();
    });
    LoadScene("Quiz");
    for (const char* name : {"GoldChange", "MoneyChange", "MusicRight"}) {
        // The lambda keeps a copy of the pointer, which outlives the loop because it points at a
        // string literal.
        EventManger::Instance().AddEvent(name, Action<>([this, name] { announced_.emplace_back(name); }));
    }
}

MoneyWidgetWorld::~MoneyWidgetWorld() {
    // The engine stops first, while resources_ and the service scope still exist; the
    // current-resources pointer is cleared before resources_ itself is destroyed with the members.
    Engine().Shutdown();
    engine::Input::Reset();
    engine::Resources::SetCurrent(nullptr);
    scope_.reset();
}

void MoneyWidgetWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Engine().RunFrame();
}

void MoneyWidgetWorld::RunSeconds(double seconds) {
    // Adding 0.5 before the cut rounds to the nearest frame: 0.33 s is 19.8 frames, 20.3 after the
    // addition, so 20 run.
    Frames(static_cast<int>(seconds * 60.0 + 0.5));
}

engine::TemplatePtr MoneyWidgetWorld::ParseLayout(std::string_view json, const std::string& name) {
    auto parsed = engine::Template::Parse(json, name, engine::ComponentRegistry::Default());
    EXPECT_TRUE(parsed) << parsed.ErrorMessage();
    // EXPECT is used because the ASSERT macros cannot leave a function that returns a value; a
    // failed parse is recorded and the caller gets null.
    return parsed ? parsed.Value() : nullptr;
}

engine::GameObject* MoneyWidgetWorld::Instantiate(std::string_view json) {
    engine::TemplatePtr layout = ParseLayout(json);
    if (!layout) return nullptr;
    auto made = layout->Instantiate(canvas_, *resources_);
    EXPECT_TRUE(made) << made.ErrorMessage();
    return made ? made.Value() : nullptr;
}

void MoneyWidgetWorld::AddText(engine::GameObject& object) {
    object.AddComponent<engine::Text>();
}

std::string MoneyWidgetWorld::LabelOf(const engine::Component* widget) {
    const engine::Text* text = widget ? widget->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "(no label)";
}

void MoneyWidgetWorld::Announce(const char* eventName) {
    EventManger::Instance().InvokeEvent(eventName);
}

int MoneyWidgetWorld::Announced(std::string_view eventName) const {
    int n = 0;
    for (const std::string& name : announced_)
        n += name == eventName ? 1 : 0;
    return n;
}
