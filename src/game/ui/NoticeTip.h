#pragma once
// The scrolling cash-out notice at the top of the quiz screen: every 1.8 to 5 s a line
// "用户{0}提现{1}元成功。" rolls in from below (the previous one rolls out upwards) and hides again
// after 3 s. The user number and amount are made up on the device (six random digits; an amount
// between the remote bounds with at most two decimals).
//
// The ticker draws from a generator of its own (seeded once from the game's random source when it
// wakes), so how many notices a run shows never changes the questions a seeded run deals.
//
// Notices run only while Active(): allowed by game state (GAME_PLAY_STATE pause/resume), the
// remote switch ActiveNotice on, the tutorial finished, the reward-server client enabled and the
// network reachable.
#include <any>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"

namespace UI {

class NoticeTip : public engine::Behaviour {
public:
    static constexpr const char* NOTICE_FORMAT = "用户{0}提现{1}元成功。";
    static constexpr float LINE_OFFSET = 91.0f;  // canvas units below and above the line's place
    static constexpr float FADE_IN = 0.5f;       // seconds
    static constexpr float FADE_OUT = 1.0f;
    static constexpr float SHOW_SECONDS = 3.0f;  // a line stays this long
    static constexpr float MIN_INTERVAL = 1.8f;  // seconds between notices
    static constexpr float MAX_INTERVAL = 5.0f;

    engine::Ref<engine::GameObject> root;    // the banner
    engine::TemplatePtr lineTemplate;        // one rolling line: a CanvasGroup with a Text below
    engine::Ref<engine::GameObject> parent;  // where lines go
    float duration = 0.0f;                   // seconds left before the shown line is hidden
    bool isAutoClose = false;
    std::deque<engine::Ref<engine::GameObject>> cacheQueue;  // hidden lines for reuse
    engine::Ref<engine::GameObject> curTxt;                  // the line shown
    bool active = true;                                      // notices allowed by game state
    float _time = 0.0f;                                      // seconds to the next notice
    std::uint64_t _drawState = 0;                            // the ticker's own random draws

    bool Active() const;
    void Show(const std::string& text);
    void Hide();
    // The text of a new notice, drawn from `drawState` (which it advances).
    static std::string MakeNotice(std::uint64_t& drawState);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGamePlayState(const std::any& param);
    engine::GameObject* TakeLine();
    void SendAway(engine::GameObject& line);
    void Park(engine::GameObject& line);
};

}  // namespace UI
