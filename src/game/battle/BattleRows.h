#pragma once
// The rows of the battle lists, each a component on its row template:
// - BattleItem: an opponent of the day's group (rob);
// - RevengeItem: someone who robbed the player (fight back);
// - HistoryItem: one of the player's robberies.
// Amounts are fen, shown as "1.50元"; times are ms since 1970-01-01 UTC, shown in local time.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleUserInfo.h"
#include "game/battle/HistoryUserInfo.h"

namespace battle_rows {

inline constexpr const char* TEXT_ROBBED = "抢夺成功";
inline constexpr const char* TEXT_ROB_FAILED = "抢夺失败";
inline constexpr const char* TEXT_TAKEN_BACK = "已抢回";

// "yyyy-MM-dd HH:mm:ss" in local time; empty for a time beyond the calendar.
std::string LocalTimeText(std::int64_t timeMs);
// One of the avatar sprites, always the same for a name.
void ShowAvatar(const engine::Ref<engine::Image>& avatar, const std::string& name);

}  // namespace battle_rows

class BattleItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtBtnBattle;
    engine::Ref<engine::Button> btnBattle;
    engine::Ref<engine::Image> avatar;  // optional

    BattleUserInfo netInfo;  // what the row shows

    void SetData(const BattleUserInfo& info);
    // The rob button: a duel when an attempt is left ("抢夺次数已用尽" otherwise).
    void OnBattleClick();

protected:
    void Awake() override;
};

class RevengeItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtBtnBattle;
    engine::Ref<engine::Button> btnBattle;
    engine::Ref<engine::Image> avatar;  // optional

    HistoryUserInfo netInfo;

    void SetData(const HistoryUserInfo& info);
    // The fight-back button: a duel when an attempt is left.
    void OnBattleClick();

protected:
    void Awake() override;
};

class HistoryItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Image> avatar;  // optional

    void SetData(const HistoryUserInfo& info);
};
