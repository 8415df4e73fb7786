#pragma once
// One day of the seven-day dialog: "第N天", the day's reward (gold with its amount, or a red
// packet), and its state: claimable today (bright, its glow breathing), checked (grey, with the
// checked mark) or a later day.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/config/GameConfigAll.h"
#include "game/server/CheckinInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace UI {
class LocalizedText;
}
class RewardItem;

class DayItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bg;
    engine::SpritePtr sprCanCheckin;
    engine::SpritePtr sprChecked;
    engine::SpritePtr sprCanFuther;
    engine::Ref<UI::LocalizedText> dayTxt;
    engine::Ref<RewardItem> coinDisplay;          // gold with its amount
    engine::Ref<RewardItem> itemDisplay;          // a red packet, without amount
    engine::Ref<engine::Text> amountTxt;          // the coin display's amount (its outline follows the state)
    engine::Ref<engine::GameObject> decorations;  // turning while the day is claimable
    engine::Ref<engine::GameObject> rewardObj;    // the checked mark

    void Init(const CheckinInfo& netInfo, const GameConfigLoginReward& config);
    void SetActive(int checkState);
    bool isCanClick() const;
    void OnClick();
    void Reward();

    const CheckinInfo& Info() const { return info; }

protected:
    void Update() override;

private:
    CheckinInfo info;
    GameConfigLoginReward reward;
    bool turning = false;
    float phase = 0.0f;
};
