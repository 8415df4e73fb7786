#pragma once
// A small quiz scene for the money and gold widgets: a headless engine on the manual clock
// (1/60 s a frame), an in-memory preference store behind the quiz counters, the game's resources
// and components as the boot registers them, and a scene with a canvas, the string-event hub and
// the quiz panel stack. The hub records every "GoldChange", "MoneyChange" and "MusicRight".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/support/EngineFixture.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"

class EventManger;
class MenuManager;
namespace engine {
class Text;
}

class MoneyWidgetWorld : public EngineFixture {
protected:
    MoneyWidgetWorld();
    ~MoneyWidgetWorld() override;

    void RunSeconds(double seconds);
    void Frames(int count = 1);

    // The layout text as a template (parsed with the game's registry) and one instance of it
    // under the canvas, awake at once; its widgets start at the next frame.
    engine::TemplatePtr ParseLayout(std::string_view json, const std::string& name = "Test.json");
    engine::GameObject* Instantiate(std::string_view json);
    // A label object under the canvas with a widget of type T on it (the widget's text is the
    // label on its own object).
    template <class T>
    T* AddLabelWidget(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, canvas_);
        AddText(*object);
        return object->AddComponent<T>();
    }
    static void AddText(engine::GameObject& object);
    static std::string LabelOf(const engine::Component* widget);

    void Announce(const char* eventName);
    int Announced(std::string_view eventName) const;

    platform::MemoryPreferenceStore preferences_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
    std::unique_ptr<engine::Resources> resources_;
    engine::GameObject* canvas_ = nullptr;
    EventManger* hub_ = nullptr;
    MenuManager* menu_ = nullptr;
    std::vector<std::string> announced_;
};
