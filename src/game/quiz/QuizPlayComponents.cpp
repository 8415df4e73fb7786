/*
 * Binds the quiz scene's component types to the text names that layouts use: each type gets a
 * name, and its chosen fields and methods are attached through member pointers.
 * RegisterQuizPlayComponents is the one entry point and hands the same registry to two helpers,
 * first the controllers and then the widgets. Nothing is created or called during registration.
 * Scene lookups wait until a layout calls one of the panel methods, where a small lambda turns a
 * path into a CanvasGroup. The file keeps no state of its own.
 */
#include "game/quiz/QuizPlayComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/launch/EventManger.h"
#include "game/quiz/AnswerButton.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/MusicRightAddMoney.h"
#include "game/quiz/MusicRightSliderSet.h"
#include "game/quiz/SelectMusicRightAnimation.h"
#include "game/quiz/SelectMusicWrongAnimation.h"
#include "game/quiz/SetMusicNumberText.h"
#include "game/quiz/SetNextMusicButton.h"
#include "game/quiz/SetRightMusicText.h"
#include "game/quiz/SetRightMusicTextEveryDay.h"
#include "game/quiz/ShowText.h"
#include "game/quiz/TabPage.h"
#include "game/quiz/TimeReturnText.h"
#include "game/rewards/GoldAnimation.h"
#include "game/ui/AnimatedButton.h"

namespace {

// Layout calls name panels by their scene path ("QuizCanvas/HelpPanel").
engine::CanvasGroup* PanelAt(const std::string& path) {
    // Each step guards the next: without a running engine there is no scene to search, and without
    // an object there is no component to ask for. Both cases end in null instead of a dereference.
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    engine::GameObject* object = engine ? engine->Scenes().FindByPath(path) : nullptr;
    return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Covers the types that steer the scene or take the player's choices; display widgets go in
// RegisterWidgets.
void RegisterController(engine::ComponentRegistry& registry) {
    // The quiz scene holds the string-event hub its widgets talk through.
    registry.Register<EventManger>("EventManger");
    // The compiler checks the member pointers but not the strings. Each string repeats its
    // member's spelling letter for letter, as in "SelectMusicWroneOnClick", so a layout has to use
    // that exact form. Renaming a member leaves the text name as it was, while changing the string
    // cuts off every layout that still uses the old one.
    registry.Register<GameManager>("GameManager")
        .Field("texts", &GameManager::texts)
        .Field("selectMusicButtons", &GameManager::selectMusicButtons)
        .Field("rightCanvasGroup", &GameManager::rightCanvasGroup)
        .Field("wrongCanvasGroup", &GameManager::wrongCanvasGroup)
        .Field("loadingCanvasGroup", &GameManager::loadingCanvasGroup)
        .Field("loadingSlider", &GameManager::loadingSlider)
        .Field("loadingText", &GameManager::loadingText)
        .Field("loadingRetryButton", &GameManager::loadingRetryButton)
        .Field("addGoldText", &GameManager::addGoldText)
        .Field("BuyPower", &GameManager::BuyPower)
        .Field("goldPrefab", &GameManager::goldPrefab)
        .Field("notePrefab", &GameManager::notePrefab)
        .Field("canvas", &GameManager::canvas)
        .Field("redBtn", &GameManager::redBtn)
        .Method("SelectMusicBottonOnClick", &GameManager::SelectMusicBottonOnClick)
        .Method("SelectMusicRightOnClick", &GameManager::SelectMusicRightOnClick)
        .Method("SelectMusicWroneOnClick", &GameManager::SelectMusicWroneOnClick)
        .Method("AddPowerButtonOnClick", &GameManager::AddPowerButtonOnClick)
        .Method("RetryListsNow", &GameManager::RetryListsNow)
        .Method("PlayMusic", &GameManager::PlayMusic)
        .Method("PauseMusic", &GameManager::PauseMusic)
        .Method("StopMusic", &GameManager::StopMusic)
        .Method("SetThisInterfaceInToggle1", &GameManager::SetThisInterfaceInToggle1)
        .Method("SetThisInterfaceInToggle2", &GameManager::SetThisInterfaceInToggle2)
        .Method("SetThisInterfaceInToggle3", &GameManager::SetThisInterfaceInToggle3)
        .Method("SetThisInerface", &GameManager::SetThisInerface)
        .Method("GoldPlus", &GameManager::GoldPlus)
        .Method("PlayMoneyAnimation", &GameManager::PlayMoneyAnimation)
        .Method("OpenLottery", &GameManager::OpenLottery);

    // Only the toast's two references are set from a layout. The two panel stacks, their indices
    // and the tip sequence are runtime state and stay unregistered. ShowTips already takes a
    // string and binds directly, but the three panel methods take a CanvasGroup pointer, which a
    // layout cannot write, so each is wrapped in a lambda that takes a path.
    registry.Register<MenuManager>("MenuManager")
        .Field("tipsCanvasGroup", &MenuManager::tipsCanvasGroup)
        .Field("tipsText", &MenuManager::tipsText)
        .Method("ReturnButtonOnclick", &MenuManager::ReturnButtonOnclick)
        .Method("ShowTips", &MenuManager::ShowTips)
        .Method<std::string>(
            "ShowInterfaceOnClick",
            [](MenuManager& menu, const std::string& path) { menu.ShowInterfaceOnClick(PanelAt(path)); })
        .Method<std::string>(
            "InterfaceInOnClick",
            [](MenuManager& menu, const std::string& path) { menu.InterfaceInOnClick(PanelAt(path)); })
        .Method<std::string>("InterfaceOutOnClick", [](MenuManager& menu, const std::string& path) {
            // The path is resolved at every call, so "QuizCanvas/HelpPanel" need not exist at
            // registration time. PanelAt's result is passed on as it is, null included.
            menu.InterfaceOutOnClick(PanelAt(path));
        });

    registry.Register<AnswerButton>("AnswerButton")
        .Field("label", &AnswerButton::label)
        .Field("button", &AnswerButton::button)
        .Method("OnClick", &AnswerButton::OnClick);
    registry.Register<TabPage>("TabPage").Field("toggle", &TabPage::toggle);
}

// Shared by the four counter labels so that their layout names stay identical. T needs no
// particular base class, but it must have accessible members text, startString, endString and
// Refresh, or the instantiation does not compile.
template <class T>
void CounterFields(engine::ComponentTypeBuilder<T> type) {
    // The two strings frame the number: with startString "No. ", a count of 7 and endString " of
    // 50", the label reads "No. 7 of 50".
    type.Field("text", &T::text)
        .Field("startString", &T::startString)
        .Field("endString", &T::endString)
        .Method("Refresh", &T::Refresh);
}

void RegisterWidgets(engine::ComponentRegistry& registry) {
    // Every concrete counter needs its own entry. Their base, QuizCounterLabel, cannot stand in
    // for them because its Number is pure virtual and no object of it can be made.
    CounterFields(registry.Register<SetMusicNumberText>("SetMusicNumberText"));
    CounterFields(registry.Register<SetRightMusicText>("SetRightMusicText"));
    CounterFields(registry.Register<SetRightMusicTextEveryDay>("SetRightMusicTextEveryDay"));
    CounterFields(registry.Register<MusicRightAddMoney>("MusicRightAddMoney"));

    // The slider field is optional, since the component falls back to the slider on its own
    // object. The target value and the milestone spans are not open to layouts.
    registry.Register<MusicRightSliderSet>("MusicRightSliderSet")
        .Field("musicRightSlider", &MusicRightSliderSet::musicRightSlider);
    registry.Register<SetNextMusicButton>("SetNextMusicButton")
        .Field("text", &SetNextMusicButton::text)
        .Field("str", &SetNextMusicButton::str)
        .Field("button", &SetNextMusicButton::button)
        .Field("playAdvertisementButton", &SetNextMusicButton::playAdvertisementButton)
        .Method("TimeStart", &SetNextMusicButton::TimeStart)
        .Method("StopTimer", &SetNextMusicButton::StopTimer);
    // No method is bound for this type, so a layout can wire its parts but cannot start it by
    // name.
    registry.Register<SelectMusicRightAnimation>("SelectMusicRightAnimation")
        .Field("goldCanvasGroup", &SelectMusicRightAnimation::goldCanvasGroup)
        .Field("lightCanvasGroup", &SelectMusicRightAnimation::lightCanvasGroup)
        .Field("backgroundCanvasGroup", &SelectMusicRightAnimation::backgroundCanvasGroup)
        .Field("buttonCanvasGroup", &SelectMusicRightAnimation::buttonCanvasGroup)
        .Field("goldTextCanvasgroup", &SelectMusicRightAnimation::goldTextCanvasgroup)
        .Field("setNext", &SelectMusicRightAnimation::setNext)
        .Field("button", &SelectMusicRightAnimation::button)
        .Field("text", &SelectMusicRightAnimation::text);
    // Close to the right-answer entry but not interchangeable: this one has no lightCanvasGroup or
    // goldTextCanvasgroup, and adds sprites, backgroundImage and gray.
    registry.Register<SelectMusicWrongAnimation>("SelectMusicWrongAnimation")
        .Field("goldCanvasGroup", &SelectMusicWrongAnimation::goldCanvasGroup)
        .Field("backgroundCanvasGroup", &SelectMusicWrongAnimation::backgroundCanvasGroup)
        .Field("buttonCanvasGroup", &SelectMusicWrongAnimation::buttonCanvasGroup)
        .Field("setNext", &SelectMusicWrongAnimation::setNext)
        .Field("button", &SelectMusicWrongAnimation::button)
        .Field("text", &SelectMusicWrongAnimation::text)
        .Field("sprites", &SelectMusicWrongAnimation::sprites)
        .Field("backgroundImage", &SelectMusicWrongAnimation::backgroundImage)
        .Field("gray", &SelectMusicWrongAnimation::gray);
    registry.Register<TimeReturnText>("TimeReturnText")
        .Field("buttonImage", &TimeReturnText::buttonImage)
        .Field("play", &TimeReturnText::play)
        .Field("nextButton", &TimeReturnText::nextButton)
        .Field("backgroundCanvasGroup", &TimeReturnText::backgroundCanvasGroup)
        .Field("adButton", &TimeReturnText::adButton)
        .Field("subtitle", &TimeReturnText::subtitle);
    registry.Register<ShowText>("ShowText")
        .Field("text", &ShowText::text)
        .Field("canvasGroup", &ShowText::canvasGroup)
        .Field("contentRectTransform", &ShowText::contentRectTransform)
        .Method("OpenHelpText", &ShowText::OpenHelpText)
        .Method("OpenHelpText_2", &ShowText::OpenHelpText_2)
        .Method("CloseHelpText", &ShowText::CloseHelpText);
    registry.Register<GoldAnimation>("GoldAnimation")
        .Field("EndGameobjectName", &GoldAnimation::EndGameobjectName);
}

}  // namespace

// Has to run before a layout that names these types is loaded. There is no guard against
// repetition, so a second call with the same registry repeats every registration.
void RegisterQuizPlayComponents(engine::ComponentRegistry& registry) {
    RegisterController(registry);
    RegisterWidgets(registry);
}
