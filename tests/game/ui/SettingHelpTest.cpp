// The framework's settings and help pop-ups and the settings switches, driven by taps.
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/config/FilePrefs.h"
#include "game/config/HPrefs.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/launch/SceneLoadingContext.h"
#include "game/quiz/AudioManager.h"
#include "game/quiz/ButtonAudio.h"
#include "game/ui/AutoToggle.h"
#include "game/ui/ContextManager.h"
#include "game/ui/HelpContext.h"
#include "game/ui/HelpView.h"
#include "game/ui/PauseContext.h"
#include "game/ui/SettingContext.h"
#include "game/ui/SettingView.h"
#include "game/ui/support/ViewWorld.h"

namespace {

using UI::ContextManager;
using UI::UIType;

// Opens a pop-up through ContextManager as the game does, presses its objects by path and reads
// the outcome from the stores, the stack and posts_. One listener fills posts_ from two message
// types, so the tests can compare which sub types were sent and in what order.
class SettingHelpTest : public ::testing::Test {
protected:
    SettingHelpTest() {
        world_.Config().LoadTables();
        listener_ = MessageListener([this](const std::any& p) {
            // The pointer form of any_cast gives null for a payload of another type, so such a
            // message is passed over instead of throwing.
            if (const auto* sub = std::any_cast<MsgSubType>(&p)) posts_.push_back(std::string(NameOf(*sub)));
        });
        Message::AddListener(MsgType::GAME_PLAY_STATE, listener_);
        Message::AddListener(MsgType::CHANGE_AVATAR, listener_);
    }
    // The listener's lambda holds this fixture's address, so it has to leave both message types
    // before posts_ is destroyed.
    ~SettingHelpTest() override {
        Message::RemoveListener(MsgType::GAME_PLAY_STATE, listener_);
        Message::RemoveListener(MsgType::CHANGE_AVATAR, listener_);
    }

    // Pushes a context, waits until its view is open and returns the view's object. ViewType
    // refers to the UIType the context was built with, so the reference taken here still holds
    // after the pointer has been moved away.
    engine::GameObject* Open(UI::ContextPtr context) {
        const UIType& type = context->ViewType;
        ContextManager::PushContext(std::move(context), true);
        // Two frames bring the view onto the screen; the 0.4 s after them let it settle before
        // anything is tapped.
        world_.Frames(2);
        world_.RunSeconds(0.4);
        return world_.View(type);
    }
    // Returns void because the ASSERT macros need it. A failing ASSERT leaves only this helper,
    // and the path in its message tells which tap it was.
    void Tap(engine::GameObject* view, const std::string& path) {
        engine::GameObject* target = view->Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(world_.Tap(target)) << path;
        world_.Frames();
    }

    ViewWorld world_;
    MessageListener listener_;
    std::vector<std::string> posts_;
};

TEST_F(SettingHelpTest, SettingsShowTheStoredChoicesAndStoreNewOnes) {
    // Stored before the view opens, since the toggles are expected to take their state from the
    // store on opening. 1 stands for the boy and 0 for the girl.
    HPrefs::SetValue<int>(UI::SettingView::KEY_AVATAR, 1);
    AudioManager::SetIsSoundMuted(true);
    engine::GameObject* view = Open(std::make_shared<UI::SettingContext>());
    auto* setting = view->GetComponent<UI::SettingView>();
    EXPECT_TRUE(view->Find("Panel/Avatars/Boy")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_FALSE(view->Find("Panel/Avatars/Girl")->GetComponent<engine::Toggle>()->IsOn());
    // The sliders mirror the mute switches: muted sound reads 0, while music, left alone by this
    // test, reads 1.
    EXPECT_EQ(setting->soundSlider->Value(), 0.0f);
    EXPECT_EQ(setting->musicSlider->Value(), 1.0f);
    world_.Screenshot("settings");

    Tap(view, "Panel/Avatars/Girl");
    // The default of -1 cannot be mistaken for a stored 0, so a missing key fails here.
    EXPECT_EQ(HPrefs::GetValue<int>(UI::SettingView::KEY_AVATAR, -1), 0);
    // A single post, from the tap: showing the stored boy on opening has announced nothing.
    EXPECT_EQ(posts_, (std::vector<std::string>{"AvatarGirl"}));

    // Moving the slider in code is enough to reach AudioManager: 1 takes the mute away, and 0 on
    // the music slider below sets it.
    setting->soundSlider->SetValue(1.0f);
    EXPECT_FALSE(AudioManager::IsSoundMuted());
    setting->musicSlider->SetValue(0.0f);
    EXPECT_TRUE(AudioManager::IsMusicMuted());
    EXPECT_EQ(setting->currentMusic, 0);

    // Close plays "Close"; the view hides when it has run, its context stays on the stack.
    Tap(view, "Panel/BtnClose");
    EXPECT_TRUE(view->ActiveSelf());
    world_.RunSeconds(0.3);
    EXPECT_FALSE(view->ActiveSelf());
    // Differs from the help pop-up, whose button takes its context off the stack at once.
    EXPECT_EQ(ContextManager::Instance().GetCount(), 1);
}

TEST_F(SettingHelpTest, SwitchesShowTheirSettingAndFlipIt) {
    engine::GameObject* view = Open(std::make_shared<UI::SettingContext>());
    engine::GameObject* vibration = view->Find("Panel/VibrationRow/Vibration");
    engine::GameObject* push = view->Find("Panel/PushRow/Push");
    EXPECT_TRUE(vibration->Find("On")->ActiveSelf()) << "vibration is on by default";
    EXPECT_TRUE(push->Find("On")->ActiveSelf()) << "push notifications are on by default";

    Tap(view, "Panel/VibrationRow/Vibration");
    EXPECT_EQ(HPrefs::GetValue<int>(UI::AutoToggle::KEY_SHAKE_SWITCH, -1), 0);
    EXPECT_TRUE(vibration->Find("Off")->ActiveSelf());
    // Turning the switch off must not vibrate. With the count at 0 here, the 1 further down can
    // come only from turning it on.
    EXPECT_EQ(world_.Vibration().count, 0);
    Tap(view, "Panel/VibrationRow/Vibration");
    EXPECT_EQ(HPrefs::GetValue<int>(UI::AutoToggle::KEY_SHAKE_SWITCH, -1), 1);
    EXPECT_EQ(world_.Vibration().count, 1) << "turning it on vibrates once";

    Tap(view, "Panel/PushRow/Push");
    // The stored flag is the reverse of what the switch shows. The default is false, so a true
    // result also proves that the key was written.
    EXPECT_TRUE(FilePrefs::GetBool(UI::AutoToggle::KEY_ENABLE_PUSH, false)) << "true = off";
    // Looks at the raw JSON entry, because GetBool alone would not tell whether a boolean or some
    // other kind of value had been written.
    EXPECT_TRUE(FilePrefs::Store().FindJson(UI::AutoToggle::KEY_ENABLE_PUSH)->is_boolean())
        << "in the save file";
    // The vibration switch keeps its value in HPrefs and the push switch in FilePrefs, so the push
    // key must not turn up in HPrefs.
    EXPECT_FALSE(HPrefs::HasKey(UI::AutoToggle::KEY_ENABLE_PUSH));
    EXPECT_TRUE(push->Find("Off")->ActiveSelf());

    // A sound switch follows the mute switch it flips.
    engine::GameObject* soundSwitch = engine::GameObject::Create("SoundSwitch");
    auto* toggle = soundSwitch->AddComponent<UI::AutoToggle>();
    // The kind has to be set before the click, because it decides which setting the click flips.
    toggle->type = UI::AutoToggle::Kind::Sound;
    AudioManager::SetIsSoundMuted(false);
    // Called directly, since this bare object belongs to no view that could be tapped. The click
    // takes the mute from false to true, and the switch then reads off: on means that the sound is
    // heard.
    toggle->OnClick();
    EXPECT_TRUE(AudioManager::IsSoundMuted());
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(SettingHelpTest, HelpPausesTheGameTurnsPagesAndResumesWhenItHasClosed) {
    engine::GameObject* view = Open(std::make_shared<UI::HelpContext>());
    auto* help = view->GetComponent<UI::HelpView>();
    std::vector<int> switched;
    // Hooked up after the view has opened, so the list holds only the page turns made by the taps
    // and not the first page.
    help->OnSwitchPage = [&](int page) { switched.push_back(page); };
    EXPECT_EQ(posts_, (std::vector<std::string>{"GAME_PAUSE"}));
    EXPECT_EQ(help->curIndex, 0);
    EXPECT_FALSE(help->left->Interactable());
    EXPECT_TRUE(help->right->Interactable());
    world_.Screenshot("help");

    struct Step {
        const char* arrow;
        int page;
        bool left;
        bool right;
    };
    // Walks from page 0 to 1, 2 and back to 1. An arrow is disabled only where there is no page on
    // its side: left on page 0, right on page 2, neither on page 1.
    for (const Step& step : {Step{"Panel/Right", 1, true, true}, Step{"Panel/Right", 2, true, false},
                             Step{"Panel/Left", 1, true, true}}) {
        Tap(view, step.arrow);
        EXPECT_EQ(help->curIndex, step.page);
        EXPECT_EQ(help->left->Interactable(), step.left) << step.page;
        EXPECT_EQ(help->right->Interactable(), step.right) << step.page;
        // Exactly one page object is active and exactly one dot is on, both with the current
        // page's index. A page left active from the step before fails here.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view->Find("Panel/Page" + std::to_string(i))->ActiveSelf(), i == step.page);
            EXPECT_EQ(help->toggles[i]->IsOn(), i == step.page);
        }
    }
    EXPECT_EQ(switched, (std::vector<int>{1, 2, 1}));

    Tap(view, "Panel/BtnOk");
    // The context is gone right after the tap, while the view and the paused game wait for the
    // animation. The two do not end together.
    EXPECT_EQ(ContextManager::Instance().GetCount(), 0);
    EXPECT_EQ(posts_.back(), "GAME_PAUSE") << "resumes only when the exit animation has run";
    world_.RunSeconds(0.3);
    EXPECT_EQ(posts_.back(), "GAME_RESUME");
    EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(SettingHelpTest, HelpPageDotsKeepClearOfTheOkButtonAndThePageText) {
    engine::GameObject* view = Open(std::make_shared<UI::HelpContext>());
    // Rectangles in the panel's canvas units, y up.
    auto rectOf = [view](const std::string& path) {
        engine::ObjectGeometry geometry;
        engine::GameObject* object = view->Find(path);
        // The && keeps ComputeGeometry from being called on an object that was not found.
        EXPECT_TRUE(object && engine::ComputeGeometry(*object, geometry)) << path;
        return geometry.rect;
    };
    const engine::Rect dots = rectOf("Panel/Dots/Dot0");
    const engine::Rect ok = rectOf("Panel/BtnOk");
    const engine::Rect body = rectOf("Panel/Page0/Body");
    // With y pointing up, y is a rectangle's lower edge and y + height its upper one. A button at
    // y 100 with height 80 ends at 180, so the dots would have to start at 200 or higher.
    EXPECT_GE(dots.y - (ok.y + ok.height), 20.0f) << "a clear gap above the button";
    // No gap is asked for on this side: the text may touch the dots but not overlap them.
    EXPECT_GE(body.y - (dots.y + dots.height), 0.0f) << "below the page's text";
}

TEST_F(SettingHelpTest, AReusedViewGivesItsButtonsTheClickSound) {
    engine::GameObject* view = Open(std::make_shared<UI::HelpContext>());
    engine::GameObject* ok = view->Find("Panel/BtnOk");
    // Added to the view after its first opening, so it is the second opening that has to respect
    // the mark.
    ok->AddComponent<ButtonAudioIgnore>();
    ContextManager::Instance().Pop(UIType::HelpView, true);
    // Waits out the exit, so that the view is really closed before it is opened again.
    world_.RunSeconds(0.4);
    // The returned object is not needed: view still points to the same one, because a closed view
    // is hidden and used again, not rebuilt.
    Open(std::make_shared<UI::HelpContext>());
    EXPECT_NE(view->Find("Panel/Left")->GetComponent<ButtonAudio>(), nullptr);
    EXPECT_EQ(ok->GetComponent<ButtonAudio>(), nullptr) << "marked to stay silent";
}

}  // namespace

namespace {

TEST_F(SettingHelpTest, PauseContinuesOrRestartsOnceThePlacementIsOver) {
    std::vector<std::string> restarts;
    // A separate listener, because the fixture's own one is not registered for GAME_RESTART.
    MessageListener onRestart([&](const std::any&) { restarts.push_back("restart"); });
    Message::AddListener(MsgType::GAME_RESTART, onRestart);

    engine::GameObject* view = Open(std::make_shared<UI::PauseContext>());
    world_.Screenshot("pause");
    Tap(view, "Panel/BtnContinue");  // a new player gets no interstitial: over at once
    EXPECT_EQ(ContextManager::Instance().GetCount(), 0);
    EXPECT_TRUE(restarts.empty());
    // Lets the closing view finish before the second half opens the same pop-up again.
    world_.RunSeconds(0.4);
    EXPECT_FALSE(view->ActiveSelf());

    Open(std::make_shared<UI::PauseContext>());
    Tap(view, "Panel/BtnRestart");
    EXPECT_EQ(ContextManager::Instance().GetCount(), 0);
    // One entry for the whole test: continuing has sent no restart, and restarting has sent it
    // once.
    EXPECT_EQ(restarts, (std::vector<std::string>{"restart"}));
    // The listener writes into a local vector, so it has to be removed before the test returns.
    Message::RemoveListener(MsgType::GAME_RESTART, onRestart);
}

TEST_F(SettingHelpTest, TheSceneLoadingOverlayShowsAHintAndTheProgress) {
    engine::GameObject* view = Open(std::make_shared<SceneLoadingContext>());
    ASSERT_NE(view, nullptr);
    // The progress travels as a float from 0 to 1 and becomes the bar's fill amount as it is, so
    // 0.6 fills 60 percent.
    Message::Send(MsgType::LOADING_PROCESS, std::any(0.6f));
    world_.Frames();
    EXPECT_FLOAT_EQ(view->Find("Bar/Fill")->GetComponent<engine::Image>()->fillAmount, 0.6f);
    world_.Screenshot("scene-loading");
    // The overlay is closed through a static call of its own, without the context that opened it.
    SceneLoadingContext::Pop();
    world_.Frames(2);
    EXPECT_FALSE(view->ActiveSelf());
}

}  // namespace
