#pragma once
// The roll wheel, a panel of the quiz scene: six prizes picked by percentage, ten spins a day
// (stored int "number", refilled by the quiz's "DayChange"). The first three spins of a day cost
// 20000 gold each while the player has that much (button 0), the others are free (button 1).
// A spin turns "Turn" for 8 s with an out-circular ease, the rim lamps ("Turn/deng", animator bool
// "dong") blinking, and ends at an angle inside the prize's range; then the prize panel shows it.
//
// Payouts: gold pays GOLD_PRIZE and energy ENERGY_PRIZE through the prize panel; a player or a
// background unlocks through the panel's claim. A red-packet prize asks the reward server for a
// wheel packet (QUERY_REWARD type 2) and banks it with SpriteManager::RewardRedPack, which shows
// the reward pop-up; when red packets are not working, or the server does not answer, the prize
// becomes GOLD_PRIZE gold on the panel instead.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class RandomAwardPlane;

class LuckyRoll : public engine::Behaviour {
public:
    struct WrapItem {
        std::string ItemName;
        float ItemRank = 0;  // percent
        float MinAngle = 0;  // the wheel angle range that shows the prize (either may be larger)
        float MaxAngle = 0;
    };

    static constexpr const char* KEY_NUMBER = "number";
    static constexpr std::int32_t MAX_NUMBER = 10;
    static constexpr std::int32_t ROLL_COST = 20000;        // gold of button 0
    static constexpr std::int32_t PAID_WHILE_AT_LEAST = 8;  // button 0 while this many spins are left
    static constexpr std::int32_t GOLD_PRIZE = 20000;       // "金币", and the red packets' fallback
    static constexpr std::int32_t ENERGY_PRIZE = 5;         // "体力"
    static constexpr float TURN_SECONDS = 8.0f;
    static constexpr float FULL_TURNS_DEGREES = 1440.0f;
    static constexpr const char* SOUND_TURN = "Sound/Zhuan";
    static constexpr const char* TEXT_COUNT = "剩余次数{0}/10";
    static constexpr const char* EVENT_DAY_CHANGE = "DayChange";
    static constexpr const char* SOURCE = "LuckyRoll";
    // Prize names (the table's, shown by the panel).
    static constexpr const char* PRIZE_ENERGY = "体力";
    static constexpr const char* PRIZE_GOLD = "金币";
    static constexpr const char* PRIZE_RED_5 = "红包 最高5元";
    static constexpr const char* PRIZE_RED_10 = "红包 最高10元";
    static constexpr const char* PRIZE_PLAYER = "播放器";
    static constexpr const char* PRIZE_BACKGROUND = "背景";

    // ---- layout fields -------------------------------------------------------------------------
    engine::Ref<engine::Text> text;                 // spins left
    std::vector<engine::Ref<engine::Button>> buts;  // 0: pay 20000 gold, 1: free
    engine::Ref<engine::Button> ReturnButton;
    engine::Ref<::RandomAwardPlane> RandomAwardPlane;  // the prize panel

    // The prize table, in pick order.
    static const std::vector<WrapItem>& Table();
    // Index of the prize won: for each prize in order a uniform draw in [0, rest], rest falling by
    // each rank; the first draw at or below its rank wins, the last prize when reached.
    static std::size_t Pick(const std::vector<WrapItem>& items);
    // A uniform angle between the prize's two bounds.
    static float AngleOf(const WrapItem& item);

    static std::int32_t Number();
    // Shows the paid button while the gold covers a spin and at least 8 spins are left, else the
    // free one; the one shown becomes the active button, not interactable without spins.
    void UpdataButs();
    // The wheel at zero and the buttons chosen (for the layout to call when the panel comes in).
    void SetRot();
    void Roll();
    // Button 0: the cost, then Roll.
    void PayAndRoll();

    // Pays a prize by its name, as the end of a turn does.
    void PayPrize(const std::string& name);

    bool IsTurning() const { return _turning; }
    // The active button's index, or -1 before UpdataButs has run.
    int ActiveButton() const { return _active; }
    // The prize of the last spin (while turning: the one it will show).
    const std::string& LastPrize() const { return _prize; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshText();
    void OnDayChange();
    void OnTurnEnd();
    void PayRedPacket(const std::string& name);
    void OnQueryReward(const std::any& payload);
    void StopQuery();
    engine::Button* Active() const;
    void SetLamps(bool on);

    engine::Ref<engine::GameObject> _turn;
    engine::Ref<engine::GameObject> _lamps;
    engine::Tween _tween;
    std::string _prize;
    std::string _redSource;
    int _active = -1;
    bool _turning = false;
    bool _querying = false;
    bool _listeningDay = false;
};
