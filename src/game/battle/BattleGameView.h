#pragma once
// The duel: the player's battle name against the opponent's, and a timing bar whose cursor runs
// back and forth across the loss half (left) and the win half (right) until the stop button is
// pressed. The outcome is the server's, fixed in advance; the cursor only comes to rest in the
// matching half. Half a second later the result is reported (counts, credit, server report), the
// win or loss dialog opens, the win or loss event goes out and the duel closes.
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleContexts.h"
#include "game/ui/BaseView.h"

class BattleGameView : public UI::BaseView {
public:
    static constexpr float RESULT_DELAY = 0.5f;  // seconds from the stop to the result
    static constexpr const char* LOSS_CONTENT = "+0.00元";

    // ---- layout --------------------------------------------------------------------------------
    engine::Ref<engine::Text> nameLeft;
    engine::Ref<engine::Text> nameRight;
    engine::Ref<engine::Button> btnPause;      // the stop button
    engine::Ref<engine::GameObject> leftImg;   // the loss half of the bar
    engine::Ref<engine::GameObject> rightImg;  // the win half of the bar
    engine::Ref<engine::GameObject> cursor;
    engine::Ref<engine::Image> avatarRight;  // optional: the opponent's face, as in the lists

    // ---- state ---------------------------------------------------------------------------------
    std::optional<BattleUserInfo> netInfo;
    std::optional<HistoryUserInfo> recordInfo;
    engine::Sequence seq;
    engine::Vector2 originPos;
    bool win = false;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;

    void StartCursor();
    void OnStopClick();
    void SendResult();

    // The dialog text of a won duel: "+" and the amount, "+1.50元".
    static std::string WinContent(std::int32_t credit);

protected:
    void OnDestroy() override;

private:
    float RightWidth() const;
    float LeftWidth() const;
    void SetCursorX(float x);

    engine::TimerHandle _resultTimer;
};
