/*
 * Runs the prize wheel, whose prize is drawn before the spin; the pointer only turns to the slot
 * already chosen. OnEnter builds the weighted draw and picks curConfig, and for a red packet asks
 * the server for the amount, with hasMsgBack false until the answer is in. OnClick starts a spin
 * only when hasMsgBack is true, either free or through a video. StartRotate, OnTurnEnd and
 * GetReward then follow in turn, and GetReward pays, draws again and closes the screen.
 */
#include "game/rewards/LotteryView.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TweenHelpers.h"
#include "game/ads/AdTool.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/TGameData.h"
#include "game/launch/LocalGlobalSetting.h"
#include "game/launch/Message.h"
#include "game/quiz/AudioManager.h"
#include "game/quiz/GameManager.h"
#include "game/rewards/AwardMgr.h"
#include "game/rewards/LuckySpinManager.h"
#include "game/rewards/RandomAwardPlane.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/OPERATION.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {

constexpr float TIP_SECONDS = 2.0f;
constexpr const char* LB_NETWORK_ERROR = "LB_NETWORK_ERROR";

// A tip of the text table's entry for key.
void Tip(const char* key) {
    LangProxy* lang = LangProxy::Instance();
    UI::ContextManager::PushTip(lang ? lang->getText(key) : std::string(key), TIP_SECONDS);
}

// Both kinds count, because the table names a red packet RedPack while its slot on the wheel is
// shown as UnkonwRedPack.
bool IsRedPacket(std::int32_t type) {
    return type == static_cast<std::int32_t>(ItemType::RedPack) ||
           type == static_cast<std::int32_t>(ItemType::UnkonwRedPack);
}

}  // namespace

// ---- the slot display ---------------------------------------------------------------------------

void LotteryItem::SetItem(ItemType type, float value) {
    engine::SpritePtr sprite;
    std::string line;
    switch (type) {
        case ItemType::Coin:
            sprite = coinSprite;
            line = GameUtil::Format("+{0}", value);
            break;
        case ItemType::VIT:
            sprite = vitSprite;
            line = GameUtil::Format("+{0}", value);
            break;
        case ItemType::BFQ:
            sprite = bfqSprite;
            break;
        case ItemType::BG:
            sprite = bgSprite;
            break;
        case ItemType::RedPack:
            sprite = redPackSprite;
            line = GameUtil::Format(LangProxy::Shown("+{0}元"), value);
            break;
        case ItemType::UnkonwRedPack:
            sprite = unknownRedPackSprite;
            break;
        default:
            break;
    }
    // A missing sprite leaves the old icon, but the label is written every time, so a kind without
    // an amount clears the text of the prize shown before.
    if (engine::Image* image = icon.Get(); image && sprite) image->sprite = sprite;
    if (engine::Text* label = valueTxt.Get()) label->text = line;
}

// ---- the table ----------------------------------------------------------------------------------

std::vector<LotteryView::LuckyConfig> LotteryView::DefaultConfigs() {
    constexpr auto T = [](ItemType t) { return static_cast<std::int32_t>(t); };
    // A row's position must equal its index: the draw picks rows by position, the pointer's angle
    // uses the index. The weights add up to 100, so each is also a percentage. The red packet's
    // value stays 0 here because the server supplies it, and the two rows with a standby prize can
    // turn into coins.
    return {
        {0, T(ItemType::RedPack), 0.0f, 5.0f, T(ItemType::NONE), 0},
        {1, T(ItemType::VIT), 5.0f, 25.0f, T(ItemType::NONE), 0},
        {2, T(ItemType::Coin), 10000.0f, 32.0f, T(ItemType::NONE), 0},
        {3, T(ItemType::BFQ), 0.0f, 3.0f, T(ItemType::Coin), 30000},
        {4, T(ItemType::Coin), 20000.0f, 32.0f, T(ItemType::NONE), 0},
        {5, T(ItemType::BG), 0.0f, 3.0f, T(ItemType::Coin), 50000},
    };
}

// Neighbouring slots lie 360 / SLOTS degrees apart. With six slots, index 0 gives
// −(FULL_TURNS_DEGREES + 30), index 1 gives −(FULL_TURNS_DEGREES − 30) and index 2 gives
// −(FULL_TURNS_DEGREES − 90).
float LotteryView::TargetAngle(std::int32_t index) {
    return -(FULL_TURNS_DEGREES - (360.0f / SLOTS * static_cast<float>(index - 1) + 30.0f));
}

// ---- life ---------------------------------------------------------------------------------------

void LotteryView::OnInit() {
    AnimateView::OnInit();
    configList = DefaultConfigs();
    if (engine::Button* start = startBtn.Get()) {
        std::vector<engine::Graphic*> graphics;
        start->GetGameObject().GetComponentsInChildren(graphics, true);
        for (engine::Graphic* graphic : graphics) {
            // The two lists grow together, so entry i of one belongs to entry i of the other; Grey
            // relies on this to bring the layout's colours back.
            graySpinBtns.emplace_back(graphic);
            _graphicColors.push_back(graphic->color);
        }
        start->onClick.AddListener([this] { OnClick(); });
    }
    if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener([this] { UIPopSelf(); });
}

void LotteryView::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    AnimateView::OnEnter(context);
    // The draw list has to be built before RandomGetReward, further down, picks from it.
    BuildDraw();
    SetBtn(true);
    Refresh();
    RandomGetReward();
    // The last spin left the pointer at its prize, so it goes back to rest and each visit's turn
    // begins at the same angle.
    if (engine::GameObject* arrow = arrowTf.Get()) arrow->rectTransform.localRotationZ = POINTER_REST;
    if (GameManager* quiz = GameManager::Instance()) quiz->PauseMusic(true);
}

void LotteryView::OnExitAnimateEnd(const UI::ContextPtr&) {
    SetActive(false);
    if (GameManager* quiz = GameManager::Instance()) quiz->PlayMusic(true);
}

void LotteryView::OnDestroy() {
    _tween.Kill();
    StopQuery();
}

void LotteryView::Update() {
    if (!isTimeNot) return;
    // The label changes once a second; the frames in between only compare two numbers.
    const std::int64_t left = _nextSpinAt - LuckySpinManager::NowSeconds();
    if (left == _shownLeft) return;
    _shownLeft = left;
    // An empty string means the wait is over. The claim text and the normal colours then return,
    // and isTimeNot goes false, which keeps Update idle until Refresh finds a new wait.
    const std::string text = LuckySpinManager::LeftTimeStr(left);
    if (engine::Text* label = adTxt.Get()) label->text = text.empty() ? LangProxy::Shown(TEXT_CLAIM) : text;
    if (text.empty()) {
        isTimeNot = false;
        Grey(false);
    }
}

// ---- the draw -----------------------------------------------------------------------------------

void LotteryView::BuildDraw() {
    indexList.clear();
    const AwardMgr* awards = AwardMgr::INSTANCE();
    for (std::size_t i = 0; i < configList.size(); ++i) {
        LuckyConfig& config = configList[i];
        // Each row enters the list as many times as its weight, rounded up: weights 5, 25, 32, 3,
        // 32 and 3 make 100 entries, so a coin row is hit 32 times in 100. A weight of 2.5 would
        // count as 3.
        const int copies = static_cast<int>(std::ceil(config.weight));
        for (int n = 0; n < copies; ++n) {
            // Anywhere but the end; where does not change the odds.
            const int at =
                indexList.size() < 2 ? 0 : engine::Random::Range(0, static_cast<int>(indexList.size()) - 1);
            indexList.insert(indexList.begin() + at, static_cast<std::int32_t>(i));
        }
        const bool allBg =
            awards && config.type == static_cast<std::int32_t>(ItemType::BG) && awards->isAllUnlockBg();
        const bool allBfq =
            awards && config.type == static_cast<std::int32_t>(ItemType::BFQ) && awards->isAllUnlockBfq();
        // The row itself is rewritten, so it stays a coin row for as long as this view keeps its
        // table: 30000 coins in place of the player, 50000 in place of the background.
        if (allBg || allBfq) {
            config.type = config.standbyType;
            config.value = static_cast<float>(config.standbyValue);
        }
        if (i < items.size())
            if (LotteryItem* item = items[i].Get()) {
                // A red packet's amount is not known while the wheel is being filled, so its slot
                // shows the kind without a number.
                const auto shown =
                    IsRedPacket(config.type) ? ItemType::UnkonwRedPack : static_cast<ItemType>(config.type);
                item->SetItem(shown, config.value);
            }
    }
}

LotteryView::LuckyConfig LotteryView::RandomConfig() const {
    // While HasFinishLucky is set the spin is free and its prize is fixed: row 0, the red packet.
    // The weights count only for the other spins.
    if (TGameData::HasFinishLucky() && !configList.empty()) return configList[0];
    if (indexList.empty()) return configList.size() > 1 ? configList[1] : LuckyConfig{};
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(indexList.size())));
    return configList[static_cast<std::size_t>(indexList[at])];
}

void LotteryView::RandomGetReward() {
    // curConfig is a copy of the row, so the amount the server sends later does not change the
    // table.
    curConfig = RandomConfig();
    if (IsRedPacket(curConfig->type)) {
        hasMsgBack = false;
        // A retry can come while the first query is still open; the flag keeps the listener from
        // being added twice. It is added before the query goes out, so even an immediate answer is
        // heard.
        if (!_listening) {
            _listening = true;
            Message::AddListener(OPERATION::QUERY_REWARD, {this, &LotteryView::OnQueryReward});
        }
        BlockManager::inst().QueryReward(SpriteManager::RED_TYPE_WHEEL);
    } else {
        hasMsgBack = true;
    }
}

// The listener holds a plain pointer to this view, so it must be gone before the view is; the flag
// makes a repeated call harmless.
void LotteryView::StopQuery() {
    if (!_listening) return;
    _listening = false;
    Message::RemoveListener(OPERATION::QUERY_REWARD, {this, &LotteryView::OnQueryReward});
}

void LotteryView::OnQueryReward(const std::any& payload) {
    // One answer ends the listening, whatever it holds. If the payload is of another type,
    // hasMsgBack stays false and the next tap on start asks again.
    StopQuery();
    const auto* answer = std::any_cast<BaseResponseInfo>(&payload);
    if (answer && curConfig) {
        // The credit comes in hundredths: 250 becomes 2.5.
        curConfig->value = static_cast<float>(answer->credit) / 100.0f;
        hasMsgBack = true;
    }
}

// ---- the screen ---------------------------------------------------------------------------------

void LotteryView::Refresh() {
    if (engine::Text* count = countTxt.Get())
        count->text = GameUtil::Format(LangProxy::Shown(TEXT_COUNT), TGameData::TodayLuckyCount(),
                                       LocalGlobalSetting::maxLuckyCount);
    const bool free = TGameData::HasFinishLucky();
    if (engine::GameObject* ad = adViewBtn.Get()) ad->SetActive(!free);
    if (engine::GameObject* faceFree = freeViewBtn.Get()) faceFree->SetActive(free);
    const LuckySpinManager& spins = LuckySpinManager::GetSingleton();
    _nextSpinAt = spins.NextTime();
    // Storing the value shown here keeps Update from writing the same label again before the
    // second changes.
    _shownLeft = _nextSpinAt - LuckySpinManager::NowSeconds();
    const std::string left = LuckySpinManager::LeftTimeStr(_shownLeft);
    isTimeNot = !left.empty();
    Grey(isTimeNot);
    if (engine::Text* label = adTxt.Get()) label->text = isTimeNot ? left : LangProxy::Shown(TEXT_CLAIM);
}

// The grey is worked out from the stored colour, not the current one, so greying twice does not
// darken the button further.
void LotteryView::Grey(bool grey) {
    for (std::size_t i = 0; i < graySpinBtns.size(); ++i)
        if (engine::Graphic* graphic = graySpinBtns[i].Get())
            graphic->color = grey ? _graphicColors[i] * grayColor : _graphicColors[i];
}

void LotteryView::SetBtn(bool enabled) {
    if (engine::Button* start = startBtn.Get()) start->SetInteractable(enabled);
    if (engine::Button* close = closeBtn.Get()) close->SetInteractable(enabled);
}

void LotteryView::OnClick() {
    if (_turning) return;
    // The prize is drawn anew here, so after the error tip the next spin may lead to another slot
    // than the one that was waiting for its amount.
    if (!hasMsgBack) {
        Tip(LB_NETWORK_ERROR);
        RandomGetReward();
        SetBtn(true);
        Refresh();
        return;
    }
    // The free spin is tested before the waiting time and the daily count, so neither holds it
    // back.
    if (TGameData::HasFinishLucky()) {
        StartRotate();
        return;
    }
    // isTimeNot follows the label on the screen, while IsCoolingDown asks the manager itself;
    // either one is enough to refuse the tap.
    if (isTimeNot || LuckySpinManager::GetSingleton().IsCoolingDown()) return;
    if (TGameData::TodayLuckyCount() <= 0) {
        Tip(LangProxy::LB_TODAY_LUCKY_COUNT_OF_LESS);
        return;
    }
    // The number of spins left is part of the name: with 3 left, the source ends in "_3".
    const std::string videoSource = source + "_" + std::to_string(TGameData::TodayLuckyCount());
    engine::Ref<LotteryView> self(this);
    AdTool& ads = AdTool::inst();
    // The spin starts from the video's reward callback, which may come after the view is gone,
    // hence the reference. When ShowVideo returns false, nothing spins and a video is requested
    // under the same name.
    if (!ads.ShowVideo(videoSource, Action<>([self] {
                           if (self) self->StartRotate();
                       }),
                       {}, {}, {}, true))
        ads.RequestReward(videoSource);
}

void LotteryView::StartRotate() {
    if (!curConfig) {
        Tip(LB_NETWORK_ERROR);
        return;
    }
    SetBtn(false);
    Refresh();
    // The turn lasts as long as the spin sound, so both end together; the default serves when
    // there is no audio manager or no clip.
    float seconds = DEFAULT_SPIN_SECONDS;
    if (AudioManager* audio = AudioManager::Instance()) {
        if (engine::AudioClipPtr clip = audio->Get(AudioIdName(eAudioId::spin))) seconds = clip->Length();
        audio->Play(eAudioId::spin);
    }
    _turning = true;
    engine::GameObject* arrow = arrowTf.Get();
    // Without a pointer there is nothing to turn, and the prize is paid at once.
    if (!arrow) {
        OnTurnEnd();
        return;
    }
    engine::Ref<LotteryView> self(this);
    // The tween is kept so that OnDestroy can stop it.
    _tween = engine::TweenRotationZ(*arrow, TargetAngle(curConfig->index), seconds).OnComplete([self] {
        if (self) self->OnTurnEnd();
    });
}

void LotteryView::OnTurnEnd() {
    _turning = false;
    if (!hasMsgBack || !curConfig) return;  // cannot happen through OnClick, which tests it first
    SetBtn(true);
    GetReward(*curConfig);
    Refresh();
}

void LotteryView::GetReward(const LuckyConfig& config) {
    // These three steps come before the next draw and Refresh: a free-spin flag still set would
    // fix the next prize to row 0, and the new waiting time must be saved for the label to show
    // it. The event's name uses the lowered count, so with a maximum of 5 and 3 left it carries 2.
    TGameData::SetTodayLuckyCount(TGameData::TodayLuckyCount() - 1);
    TGameData::SetHasFinishLucky(false);
    LuckySpinManager::GetSingleton().SaveNextTime();
    AnalyticsTool::inst().EventBuild(
        GameUtil::Format(EVENT_GET_REWARD, LocalGlobalSetting::maxLuckyCount - TGameData::TodayLuckyCount()),
        {"ItemType", config.type, "ItemValue", config.value});
    if (config.type == static_cast<std::int32_t>(ItemType::RedPack)) {
        if (SpriteManager* sprites = SpriteManager::GetSingleton())
            sprites->RewardRedPack(SpriteManager::RED_TYPE_WHEEL, config.value,
                                   source + "_" + std::to_string(config.index));
    } else if (RandomAwardPlane* panel = RandomAwardPlane::Current()) {
        // The panel takes whole numbers, so a fraction in the value is cut off.
        panel->GetReward(static_cast<ItemType>(config.type), static_cast<int>(config.value));
    }
    // OnTurnEnd passes curConfig itself by reference, and this call overwrites it. From here on
    // `config` holds the next prize, so whatever concerns the one just won has to be done above.
    RandomGetReward();
    Refresh();
    UIPopSelf();
}
