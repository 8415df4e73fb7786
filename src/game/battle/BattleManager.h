#pragma once
// The world battle: the day's attempt counts and opponent group (kept on the device), the battle
// requests and their answers, the heartbeat that reports robberies of the player, the game's
// detection of a new calendar day, and the balance shown on the red-packet button as battles
// win or lose money. Amounts are whole fen.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/battle/BattleHeart.h"
#include "game/battle/BattleInfo.h"
#include "game/battle/HistoryInfos.h"
#include "game/launch/ComponentSingleton.h"

class BattleManager : public ComponentSingleton<BattleManager> {
public:
    static constexpr const char* TIP_NO_BATTLE_CNT = "抢夺次数已用尽";
    static constexpr float TIP_SECONDS = 2.0f;

    std::int32_t heartTimeDt = 600;  // seconds before the next heartbeat
    bool startHeartTimeCount = false;
    float lastHeartSendTime = 0.0f;  // real seconds since start
    std::optional<HistoryInfos> battleHistorys;
    std::optional<HistoryInfos> revengeHistorys;

    // At the account start answer: subscribes to the battle answers and the day change, and
    // loads the stored record (reset for the day when it was saved on an earlier date). Later
    // calls change nothing, so answers are never handled twice.
    void Init();
    bool IsInited() const { return _inited; }

    // The record in use; a fresh one (counts unset) when none was stored.
    BattleInfo& UserData();
    bool HasUserData() const { return _userData.has_value(); }

    void StartHeart();
    void SendHeartMsg();

    void RequestBattleInfos();
    void RequestNewGroup();
    // oppo: an entry of the held group (a copy is matched to its entry by name).
    void RequestBattlePlayer(BattleUserInfo& oppo);
    void RequestRevengePlayer(HistoryUserInfo& oppo);
    void RequestHistory(bool isRevenge);

    bool HasBattleCnt(bool hasTips);
    void ReduceBattleCnt();
    void AddBattleCnt();
    // "mm:ss" until another extra count may be bought; empty when it may be now.
    std::string GetAddCntLeftTime();
    // Milliseconds until another extra count may be bought; 0 or less when it may be now.
    std::int64_t AddCntLeftMs();
    bool CanAddCnt();

    void ChangeUserCredit(std::int32_t credit);
    // The account balance in memory (stored with the account's next save) and the button text.
    void UpdateUserCredit(std::int32_t credit);

    void NotifyBattle(const BattleHeart& msg);

    static void SendBattleStatus(bool isRevenge, std::int32_t status);
    static void SendOpenBattleMain();
    static void SendOpenBattleGame();
    static void SendOpenBattleNotify();

    static constexpr const char* NOTIFY_TITLE = "通知";
    // Opens the battle screen on its battle tab: the OK of the robbed-player notice. The battle
    // screens install it; unset, OK only closes the notice.
    static inline std::function<void()> OpenBattleMain;

    void onRevengeInfo(const std::any& obj);
    void onBattleHistory(const std::any& obj);
    void onBattleInfos(const std::any& obj);
    void onBattleStart(const std::any& obj);
    void onBattleHeart(const std::any& obj);
    void onTomorrowComming(const std::any& obj);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SaveAndNotify();
    void ResetForNewDay();
    std::int64_t HeldSig();

    std::optional<BattleInfo> _userData;
    bool _inited = false;
};
