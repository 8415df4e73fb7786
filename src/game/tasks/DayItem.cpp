/*
 * Shows one day of the check-in dialog and pays its reward when clicked. Init merges the server's
 * state for the day with the configured reward and lets SetActive choose the look; while the day
 * is claimable, Update animates the decorations. A click pays through Reward and then switches the
 * day to checked. Init has to run before Reward, which relies on the reward entry that Init makes
 * sure exists.
 */
#include "game/tasks/DayItem.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/config/ItemAmounts.h"
#include "game/config/TGameData.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseConfig.h"
#include "game/ui/LocalizedText.h"

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xf9e134 becomes 249/255, 225/255 and
// 52/255, about 0.98, 0.88 and 0.20.
engine::Color Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

void DayItem::Init(const CheckinInfo& netInfo, const GameConfigLoginReward& config) {
    info = netInfo;
    reward = config;
    // Guarantees that rewards[0] exists, both below and later in Reward; the default entry stands
    // in for an empty list.
    if (reward.rewards.empty()) reward.rewards.push_back({});
    GameConfigReward& first = reward.rewards[0];
    // For a red-packet day the server's credit in fen replaces the configured value, in yuan: 58
    // becomes 0.58. Reward turns it back into fen.
    if (info.type == BaseConfig::CHECKIN_TYPE_RED) first.value = static_cast<float>(info.credit) / 100.0f;
    if (UI::LocalizedText* day = dayTxt.Get()) day->SetTextID("DAY_" + std::to_string(reward.uId));
    const bool coin = first.type == static_cast<std::int32_t>(ItemType::Coin);
    if (RewardItem* c = coinDisplay.Get()) {
        c->GetGameObject().SetActive(coin);
        if (coin) c->Show(ItemType::Coin, first.value);
    }
    if (RewardItem* i = itemDisplay.Get()) {
        i->GetGameObject().SetActive(!coin);
        if (!coin) i->Show(ItemType::UnkonwRedPack, 0.0f);
    }
    SetActive(info.checkStatus);
}

void DayItem::SetActive(int checkState) {
    if (engine::Image* image = bg.Get()) {
        const engine::SpritePtr& look = checkState == BaseConfig::CHECK_STATUS_TODO      ? sprCanCheckin
                                        : checkState == BaseConfig::CHECK_STATUS_CHECKED ? sprChecked
                                                                                         : sprCanFuther;
        if (look) image->sprite = look;
    }
    // Our text has no outline: the amount itself takes the state's colour.
    if (engine::Text* amount = amountTxt.Get())
        amount->color = Hex(checkState == BaseConfig::CHECK_STATUS_CHECKED ? 0xd4d4d4 : 0xf9e134);
    turning = checkState == BaseConfig::CHECK_STATUS_TODO;
    if (engine::GameObject* d = decorations.Get()) d->SetActive(turning);
    if (engine::GameObject* mark = rewardObj.Get())
        mark->SetActive(checkState == BaseConfig::CHECK_STATUS_CHECKED);
}

void DayItem::Update() {
    if (!turning) return;
    // Our rectangles do not rotate: the glow breathes instead.
    phase += GetEngine().GetTime().DeltaTime();
    // The sine keeps the scale between 0.92 and 1.08, with one full breath per 2π/3, about 2.1, of
    // accumulated time.
    const float scale = 1.0f + 0.08f * std::sin(phase * 3.0f);
    if (engine::GameObject* d = decorations.Get()) d->rectTransform.localScale = {scale, scale};
}

bool DayItem::isCanClick() const {
    return info.checkStatus == BaseConfig::CHECK_STATUS_TODO;
}

// Storing CHECKED in info is what makes isCanClick refuse the next click, so the day pays once per
// Init.
void DayItem::OnClick() {
    if (!isCanClick()) return;
    Reward();
    info.checkStatus = BaseConfig::CHECK_STATUS_CHECKED;
    SetActive(BaseConfig::CHECK_STATUS_CHECKED);
}

// Does not test the day's state itself; OnClick does that first.
void DayItem::Reward() {
    if (SpriteManager* sprites = SpriteManager::GetSingleton()) sprites->SendLogin(info.interval);
    const GameConfigReward& first = reward.rewards[0];
    ItemType type = static_cast<ItemType>(first.type);
    // Both red-packet types must end up as RedPack here, since the credit step below tests for
    // that one type.
    if (type == ItemType::UnkonwRedPack) type = ItemType::RedPack;
    // The float form keeps a red packet's fen (0.58元) for the pop-up.
    TGameData::ChangeItemCnt(ItemAmounts{{type, first.value}}, true);
    // Rounding matters: 0.58 as a float is slightly below 0.58, so times 100 it is about
    // 57.999998, which a plain cast would cut to 57 fen instead of 58.
    if (type == ItemType::RedPack)
        if (BattleManager* battle = BattleManager::GetSingleton())
            battle->ChangeUserCredit(
                static_cast<std::int32_t>(std::lround(static_cast<double>(first.value) * 100.0)));
}
