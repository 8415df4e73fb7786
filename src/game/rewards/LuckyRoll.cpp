/*
 * Carries a wheel spin from tap to payout. A tap reaches Roll directly or through PayAndRoll,
 * which takes the gold first; Roll then uses up a stored spin, picks the prize and turns the wheel
 * to an angle that shows it. OnTurnEnd hands the prize name to PayPrize, which fills the prize
 * panel or, for a red packet, asks the server and finishes in OnQueryReward. While _turning is set
 * no further spin starts, and until UpdataButs has run there is no active button to enable or
 * disable.
 */
#include "game/rewards/LuckyRoll.h"

#include <algorithm>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TweenHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/config/ItemType.h"
#include "game/launch/EventManger.h"
#include "game/launch/Message.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MusicManager.h"
#include "game/rewards/RandomAwardPlane.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/OPERATION.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {
constexpr const char* LAMPS_BOOL = "dong";

// The first object of that name below root, depth first.
engine::GameObject* FindBelow(const engine::GameObject& root, std::string_view name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The ranks add up to 100, the total Pick starts from, so changing one means balancing another.
// The last rank is never read: that prize gets what the others leave, here 100 − 97.5 = 2.5.
const std::vector<LuckyRoll::WrapItem>& LuckyRoll::Table() {
    static const std::vector<WrapItem> table{
        {PRIZE_ENERGY, 35.0f, 114.0f, 62.0f}, {PRIZE_GOLD, 35.0f, 172.0f, 124.0f},
        {PRIZE_RED_5, 15.0f, 297.0f, 246.0f}, {PRIZE_RED_10, 10.0f, 52.0f, 10.0f},
        {PRIZE_PLAYER, 2.5f, 237.0f, 187.0f}, {PRIZE_BACKGROUND, 2.5f, 350.0f, 300.0f},
    };
    return table;
}

std::size_t LuckyRoll::Pick(const std::vector<WrapItem>& items) {
    float rest = 100.0f;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        // Drawing from the shrinking rest keeps the ranks as overall percentages: energy wins 35
        // of 100, gold 65/100 × 35/65 = 35 %, PRIZE_RED_5 30/100 × 15/30 = 15 %.
        const float r = engine::Random::Range(0.0f, rest);
        rest -= items[i].ItemRank;
        if (r <= items[i].ItemRank) return i;
    }
    return items.empty() ? 0 : items.size() - 1;
}

float LuckyRoll::AngleOf(const WrapItem& item) {
    // The table gives the larger bound first, such as 114 and 62 for energy, so the two are put in
    // order before the draw.
    return engine::Random::Range(std::min(item.MinAngle, item.MaxAngle),
                                 std::max(item.MinAngle, item.MaxAngle));
}

std::int32_t LuckyRoll::Number() {
    // A player without a stored count has the full ten spins.
    return HPrefs::HasKey(KEY_NUMBER) ? HPrefs::GetValue<std::int32_t>(KEY_NUMBER) : MAX_NUMBER;
}

void LuckyRoll::Start() {
    _turn = FindBelow(GetGameObject(), "Turn");
    if (engine::GameObject* turn = _turn.Get()) _lamps = FindBelow(*turn, "deng");
    // The click handlers hold a Ref and test it, so a click that outlives this panel does nothing.
    engine::Ref<LuckyRoll> self(this);
    if (!buts.empty())
        if (engine::Button* paid = buts[0].Get())
            paid->onClick.AddListener([self] {
                if (self) self->PayAndRoll();
            });
    if (buts.size() > 1)
        if (engine::Button* free = buts[1].Get())
            free->onClick.AddListener([self] {
                if (self) self->Roll();
            });
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(EVENT_DAY_CHANGE, {this, &LuckyRoll::OnDayChange});
        // Remembered so that OnDestroy removes the handler only if it was added; the hub may be
        // absent here.
        _listeningDay = true;
    }
    RefreshText();
}

void LuckyRoll::OnDestroy() {
    _tween.Kill();
    StopQuery();
    if (_listeningDay)
        if (EventManger* hub = EventManger::TryInstance())
            hub->RemoveEvent(EVENT_DAY_CHANGE, {this, &LuckyRoll::OnDayChange});
}

void LuckyRoll::RefreshText() {
    if (engine::Text* label = text.Get())
        label->text = GameUtil::Format(LangProxy::Shown(TEXT_COUNT), Number());
}

void LuckyRoll::OnDayChange() {
    HPrefs::SetValue<std::int32_t>(KEY_NUMBER, MAX_NUMBER);
    RefreshText();
}

engine::Button* LuckyRoll::Active() const {
    // Covers -1 before the first UpdataButs as well as a layout with fewer than two buttons.
    if (_active < 0 || static_cast<std::size_t>(_active) >= buts.size()) return nullptr;
    return buts[static_cast<std::size_t>(_active)].Get();
}

void LuckyRoll::UpdataButs() {
    const std::int32_t number = Number();
    // With enough gold, 10, 9 and 8 spins left show the paid button and 7 the free one; with 19999
    // gold the free one shows even at 10.
    const bool paid = GameData::Instance().GoldNumber() >= ROLL_COST && number >= PAID_WHILE_AT_LEAST;
    _active = paid ? 0 : 1;
    for (std::size_t i = 0; i < buts.size() && i < 2; ++i)
        if (engine::Button* button = buts[i].Get())
            button->GetGameObject().SetActive(static_cast<int>(i) == _active);
    if (engine::Button* active = Active()) active->SetInteractable(number > 0);
}

void LuckyRoll::SetRot() {
    // Resetting the angle during a turn would interfere with the running tween.
    if (!_turning)
        if (engine::GameObject* turn = _turn.Get()) turn->rectTransform.localRotationZ = 0.0f;
    UpdataButs();
}

void LuckyRoll::PayAndRoll() {
    // A tap that cannot spin costs nothing (no spins left, already turning, gold spent meanwhile).
    if (_turning || Number() <= 0 || GameData::Instance().GoldNumber() < ROLL_COST) return;
    // The checks above include both of Roll's own, so gold is not taken for a spin that Roll would
    // refuse.
    GameData& data = GameData::Instance();
    data.SetGoldNumber(data.GoldNumber() - ROLL_COST);
    if (EventManger* hub = EventManger::TryInstance()) hub->InvokeEvent(GameManager::EVENT_GOLD_CHANGE);
    Roll();
}

void LuckyRoll::Roll() {
    // Checked here as well as through the buttons, because SetRot can make the active button
    // interactable again in mid-turn.
    if (_turning || Number() <= 0) return;
    AnalyticsTool& analytics = AnalyticsTool::inst();
    analytics.EventBuild("转盘抽奖总次数");
    if (engine::Button* back = ReturnButton.Get()) back->SetInteractable(false);
    // The spin is used up and stored before the wheel moves, so leaving in mid-turn does not give
    // it back. The first spin of a day stores 9 and reports 10 − 9 = 1.
    const std::int32_t number = Number() - 1;
    HPrefs::SetValue<std::int32_t>(KEY_NUMBER, number);
    analytics.EventBuild(GameUtil::Format("进行{0}次转盘抽奖的玩家次数", MAX_NUMBER - number));
    RefreshText();
    if (engine::Button* active = Active()) active->SetInteractable(false);

    const std::vector<WrapItem>& table = Table();
    // The prize is settled here; the turn only displays it.
    const WrapItem& won = table[Pick(table)];
    _prize = won.ItemName;
    const float angle = AngleOf(won);
    SetLamps(true);
    if (MusicManager* sounds = MusicManager::Instance()) {
        sounds->Init();
        sounds->SetVolume(1.0f, 1.0f);
        sounds->PlaySound(SOUND_TURN, 1.0f);
    }
    _turning = true;
    engine::GameObject* turn = _turn.Get();
    // Without a wheel object there is nothing to wait for, so the prize is paid at once.
    if (!turn) {
        OnTurnEnd();
        return;
    }
    engine::Ref<LuckyRoll> self(this);
    // 1440 is four whole turns, so the stopping position stays the same: 80 degrees for energy
    // becomes a target of 1520.
    _tween = engine::TweenRotationZ(*turn, angle + FULL_TURNS_DEGREES, TURN_SECONDS)
                 .SetEase(engine::Ease::OutCirc)
                 .OnComplete([self] {
                     if (self) self->OnTurnEnd();
                 });
}

void LuckyRoll::OnTurnEnd() {
    _turning = false;
    if (engine::Button* active = Active()) active->SetInteractable(true);
    PayPrize(_prize);
    if (engine::Button* back = ReturnButton.Get()) back->SetInteractable(true);
    SetLamps(false);
    // Comes last because the spin may change which button applies: once 7 are left the free button
    // takes over, and with none left it is disabled again.
    UpdataButs();
}

void LuckyRoll::PayPrize(const std::string& name) {
    ::RandomAwardPlane* panel = RandomAwardPlane.Get();
    // Red packets are handled before the panel check because they can be banked without a panel.
    if (name == PRIZE_RED_5 || name == PRIZE_RED_10) {
        PayRedPacket(name);
        return;
    }
    if (!panel) return;
    if (name == PRIZE_GOLD) {
        panel->GetReward(ItemType::Coin, GOLD_PRIZE);
    } else if (name == PRIZE_ENERGY) {
        panel->GetReward(ItemType::VIT, ENERGY_PRIZE);
    } else if (name == PRIZE_PLAYER) {
        // The panel does not read the amount for a player or a background, so 0 is only a filler.
        panel->GetReward(ItemType::BFQ, 0);
    } else if (name == PRIZE_BACKGROUND) {
        panel->GetReward(ItemType::BG, 0);
    }
}

void LuckyRoll::PayRedPacket(const std::string& name) {
    if (!SpriteManager::IsRedPacketWorking() || !BlockManager::inst().isLogin) {
        if (::RandomAwardPlane* panel = RandomAwardPlane.Get()) panel->GetReward(ItemType::Coin, GOLD_PRIZE);
        return;
    }
    _redSource = std::string(SOURCE) + "_" + name;
    // The listener is in place before the request goes out, so even an immediate answer is caught,
    // and _querying keeps it from being added twice.
    if (!_querying) {
        _querying = true;
        Message::AddListener(OPERATION::QUERY_REWARD, {this, &LuckyRoll::OnQueryReward});
    }
    BlockManager::inst().QueryReward(SpriteManager::RED_TYPE_WHEEL);
}

void LuckyRoll::StopQuery() {
    if (!_querying) return;
    _querying = false;
    Message::RemoveListener(OPERATION::QUERY_REWARD, {this, &LuckyRoll::OnQueryReward});
}

void LuckyRoll::OnQueryReward(const std::any& payload) {
    StopQuery();
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // which leads to the gold prize below.
    const auto* answer = std::any_cast<BaseResponseInfo>(&payload);
    if (answer && answer->credit > 0) {
        if (SpriteManager* sprites = SpriteManager::GetSingleton()) {
            // The credit counts hundredths of the amount banked: 250 becomes 2.5.
            sprites->RewardRedPack(SpriteManager::RED_TYPE_WHEEL, static_cast<float>(answer->credit) / 100.0f,
                                   _redSource);
            return;
        }
    }
    // No packet to bank: the spin is not lost, it pays the gold prize instead.
    if (::RandomAwardPlane* panel = RandomAwardPlane.Get()) panel->GetReward(ItemType::Coin, GOLD_PRIZE);
}

void LuckyRoll::SetLamps(bool on) {
    if (engine::GameObject* lamps = _lamps.Get())
        if (auto* animator = lamps->GetComponent<engine::Animator>()) animator->SetBool(LAMPS_BOOL, on);
}
