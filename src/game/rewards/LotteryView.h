#pragma once
// The lottery screen: six prize slots around a pointer, ten spins a day. A player's very first
// spin is free and lands on the red packet; every later one needs a rewarded video and waits out
// the cool-down of LuckySpinManager. The prize of the next spin is chosen when the screen opens
// and after each spin; for a red packet the reward server is asked for the amount first
// (QUERY_REWARD, wheel type), and until it answers the start button reports a network error.
// Red packets are banked through SpriteManager::RewardRedPack (the reward pop-up shows them),
// every other prize through the quiz scene's prize panel.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ItemType.h"
#include "game/ui/AnimateView.h"

class RandomAwardPlane;

// One slot's display: the prize's icon and its amount.
class LotteryItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> valueTxt;
    // Icons by kind; a kind without one keeps the icon it has.
    engine::SpritePtr coinSprite, vitSprite, bfqSprite, bgSprite, redPackSprite, unknownRedPackSprite;

    // A red packet shows "+{0}元", an unknown one no amount, skins and backgrounds none either.
    void SetItem(ItemType type, float value);
};

class LotteryView : public UI::AnimateView {
public:
    struct LuckyConfig {
        std::int32_t index = 0;  // slot k lies where the pointer's z angle is 60k − 30 degrees
        std::int32_t type = 0;   // ItemType
        float value = 0;
        float weight = 0;
        std::int32_t standbyType = static_cast<std::int32_t>(ItemType::NONE);
        std::int32_t standbyValue = 0;
    };

    static constexpr int SLOTS = 6;
    static constexpr float POINTER_REST = -30.0f;
    static constexpr float FULL_TURNS_DEGREES = 1440.0f;
    static constexpr float DEFAULT_SPIN_SECONDS = 1.0f;  // when the spin sound cannot be had
    static constexpr const char* TEXT_COUNT = "剩余次数{0}/{1}";
    static constexpr const char* TEXT_CLAIM = "立即领奖";
    static constexpr const char* EVENT_GET_REWARD = "LOTTERY_{0}_GET_REWARD";

    // ---- layout fields -------------------------------------------------------------------------
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> adViewBtn;    // the video face of the start button
    engine::Ref<engine::GameObject> freeViewBtn;  // the free face
    engine::Ref<engine::Text> adTxt;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::GameObject> arrowTf;  // the pointer
    std::vector<engine::Ref<LotteryItem>> items;
    engine::Ref<engine::GameObject> circle;
    engine::Color grayColor = engine::Color::FromBytes(150, 150, 150);

    // ---- state ---------------------------------------------------------------------------------
    std::vector<LuckyConfig> configList;
    std::vector<std::int32_t> indexList;
    std::optional<LuckyConfig> curConfig;
    bool hasMsgBack = false;
    bool isTimeNot = false;

    // The prize table of a new screen.
    static std::vector<LuckyConfig> DefaultConfigs();
    // The pointer's end angle for a slot: −(1440 − (60 × (index − 1) + 30)).
    static float TargetAngle(std::int32_t index);

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExitAnimateEnd(const UI::ContextPtr& context) override;

    void Refresh();
    void SetBtn(bool enabled);
    // Fills indexList by the weights and swaps in the stand-by prize of a kind all unlocked.
    void BuildDraw();
    LuckyConfig RandomConfig() const;
    void RandomGetReward();
    void OnClick();
    void StartRotate();
    void GetReward(const LuckyConfig& config);

    bool IsTurning() const { return _turning; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnQueryReward(const std::any& payload);
    void StopQuery();
    void OnTurnEnd();
    void Grey(bool grey);

    std::vector<engine::Ref<engine::Graphic>> graySpinBtns;
    std::vector<engine::Color> _graphicColors;
    engine::Tween _tween;
    std::int64_t _nextSpinAt = 0;  // read at Refresh, so a frame need not read the store
    std::int64_t _shownLeft = 0;   // the seconds the label shows
    bool _listening = false;
    bool _turning = false;
};
