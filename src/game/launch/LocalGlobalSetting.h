#pragma once
// The game's shared constants: scene names, the reference resolution of the portrait layout, the
// layer names the view stack uses, and the one end-of-frame wait every step sequence yields when
// it waits for one frame.
//
//   co_await LocalGlobalSetting::Wait1FPS();   // resumes at the end of the current frame
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "game/config/ItemType.h"

class LocalGlobalSetting {
public:
    static constexpr std::string_view SCENE_LAUNCHER = "GameLauncher";
    static constexpr std::string_view SCENE_HOME = "SampleScene";
    static constexpr std::string_view SCENE_GAME = "GameScene";  // not part of this game
    // Where a game started from the home screen is played: the quiz scene.
    static constexpr std::string_view SCENE_PLAY = SCENE_HOME;
    static constexpr std::string_view SCENE_LEVEL = "LevelScene";
    static constexpr std::string_view SCENE_LOADING = "Loading";

    static constexpr float SCENE_WIDTH = 1080.0f;
    static constexpr float SCENE_HEIGHT = 1920.0f;

    static constexpr std::string_view LAYER_FORWARD_UI = "ForwardUI";
    static constexpr std::string_view DIALOG_UI = "DialogUI";
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view OUT_UI = "OutUI";
    static constexpr std::string_view FORWARD_EFFECT = "ForwardEffect";

    static constexpr int MAX_LEVEL = 450;
    static constexpr int maxLuckyCount = 10;  // daily lucky draws

    // An automatic test run: red-packet triggers are ignored so that no screen stops it.
    static inline bool IS_DEBUG_AUTO_RUNTIME = false;

    // Where players write to us: the deployment setting "feedbackEmail".
    static std::string FeedbackEmail();

    // Starting item counts of a new player (applied when the saved item map is empty): none.
    static const std::map<ItemType, int>& defalutItems();

    // UI scale factor: worked out on first read and kept (the layout is authored at the reference
    // resolution and scaled by the canvas scaler, so it is 1).
    static float AppScaleFactor();

    // The shared one-frame wait: awaiting it resumes at the end of the current frame.
    static const engine::EndOfFrame& Wait1FPS();
};
