#pragma once
// The controller that lives from launch to exit: the back key (exit confirmation, closing battle
// screens), saving and analytics on background moves, the reward-server login and an optional
// interstitial on return, the reward pop-up queue, and the framework's game-flow operations.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "game/launch/GameRunState.h"
#include "game/launch/MonoSingleton.h"
#include "game/launch/WaitReward.h"
#include "game/util/Action.h"
#include "game/util/DateTime.h"

namespace UI {
class BaseContext;
}

class GlobalGameManager : public MonoSingleton<GlobalGameManager> {
public:
    static inline GameRunState state = GameRunState::MENU;
    static inline int score = 0;
    static inline bool newScoreRecord = false;

    static int CurScore() { return score; }
    // Stores the score; reaching the best score records it as the new best.
    static void SetCurScore(int value);
    static int heart() { return 0; }
    static bool IsInGame() { return false; }

    // The reward screens show a queued reward through this and call onClose when the pop-up has
    // gone (pushing their RewardContext with the view below paused). While none is installed,
    // rewards wait in the queue.
    using RewardPopup = std::function<void(const WaitReward& reward, Action<> onClose)>;
    static inline RewardPopup ShowRewardPopup;

    static constexpr const char* EXIT_TITLE = "退出游戏";
    static constexpr const char* EXIT_CONTENT = "确定退出游戏吗？";
    static constexpr const char* EXIT_OK = "退出游戏";
    static constexpr const char* EXIT_CONTINUE = "继续游戏";

    // Reward queue.
    void OnItemChange(const std::any& obj);  // MsgItemUpdate*
    void OnGetRed(const std::any& obj);      // float yuan
    void CheckReward();

    // Game-flow operations (`delay` is accepted and not used).
    void StartGame(const std::string& source, float delay = 0.0f);
    void GameOver(const std::string& source);
    void ResurrectionGame();
    void RestartGame(const std::string& source, float delay = 0.0f);
    void ToHome(const std::string& source, float delay = 0.0f);
    void LaunchToHome(Action<> callback);

    // For tests and diagnostics.
    int WaitingRewardCount() const { return static_cast<int>(waitRewards.size()); }
    bool IsRewardOpen() const { return isOpenReward; }
    bool IsStandardPause() const { return isStandardPause; }

protected:
    void onAwake() override;
    void onApplicationQuit() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

private:
    void HandleBackKey();
    void TryShowAd(bool pause);
    void OnRewardClosed();
    static void PushExitDialog();

    DateTime pauseStartTime;  // UTC, when the app last went to the background by itself
    bool isStandardPause = false;
    std::deque<WaitReward> waitRewards;
    bool isOpenReward = false;
};
