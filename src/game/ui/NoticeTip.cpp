#include "game/ui/NoticeTip.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/TweenHelpers.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/config/TGameData.h"
#include "game/config/remote/MonkeyConfig.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/server/BlockManager.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"
#include "game/util/ValueText.h"

namespace UI {

namespace {

void SetLineText(engine::GameObject& line, const std::string& text) {
    if (auto* label = line.GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

// SplitMix64: the next 64 random bits of a draw state.
std::uint64_t NextDraw(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Uniform in [0, 1).
double UnitDraw(std::uint64_t& state) {
    return static_cast<double>(NextDraw(state) >> 11) * 0x1.0p-53;
}

engine::CanvasGroup& GroupOf(engine::GameObject& line) {
    auto* group = line.GetComponent<engine::CanvasGroup>();
    return group ? *group : *line.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void NoticeTip::Awake() {
    _drawState = engine::Random::NextUInt64();
    Message::AddListener(MsgType::GAME_PLAY_STATE, {this, &NoticeTip::OnGamePlayState});
}

void NoticeTip::OnDestroy() {
    Message::RemoveListener(MsgType::GAME_PLAY_STATE, {this, &NoticeTip::OnGamePlayState});
}

void NoticeTip::Start() {
    if (!Active()) {
        if (engine::GameObject* banner = root.Get()) banner->SetActive(false);
    }
}

void NoticeTip::OnGamePlayState(const std::any& param) {
    const auto* state = std::any_cast<MsgSubType>(&param);
    if (!state) return;
    if (*state == MsgSubType::GAME_PAUSE) active = false;
    if (*state == MsgSubType::GAME_RESUME) active = true;
}

bool NoticeTip::Active() const {
    return active && MonkeyConfig::inst().ActiveNotice && TGameData::HasFinishTutorial() &&
           BlockManager::inst().isWorking() && GameUtil::IsNetworkReachability();
}

void NoticeTip::Update() {
    const float delta = GetEngine().GetTime().DeltaTime();
    // A line already up leaves after its time even while no new notices are allowed.
    if (isAutoClose) {
        duration -= delta;
        if (duration <= 0.0f) {
            isAutoClose = false;
            Hide();
        }
    }
    if (!Active()) return;
    _time -= delta;
    if (_time > 0.0f) return;
    _time = MIN_INTERVAL + (MAX_INTERVAL - MIN_INTERVAL) * static_cast<float>(UnitDraw(_drawState));
    Show(MakeNotice(_drawState));
}

std::string NoticeTip::MakeNotice(std::uint64_t& drawState) {
    const MonkeyConfig& config = MonkeyConfig::inst();
    std::string user;
    for (int i = 0; i < 6; ++i)
        user += static_cast<char>('0' + NextDraw(drawState) % 10);
    const double amount =
        config.RedPackMinValue + (config.RedPackMaxValue - config.RedPackMinValue) * UnitDraw(drawState);
    // Two decimals, halves away from zero; the shortest text of that value never shows more.
    const double rounded = std::round(amount * 100.0) / 100.0;
    const std::string format = LangProxy::Instance()->getText(NOTICE_FORMAT);
    return GameUtil::Format(format, user, ValueText::Of(rounded));
}

engine::GameObject* NoticeTip::TakeLine() {
    while (!cacheQueue.empty()) {
        engine::GameObject* line = cacheQueue.front().Get();
        cacheQueue.pop_front();
        if (line && !line->IsDestroying()) return line;
    }
    engine::Resources* resources = engine::Resources::Current();
    if (!lineTemplate || !resources) return nullptr;
    auto made = lineTemplate->Instantiate(parent ? parent.Get() : &GetGameObject(), *resources);
    return made ? made.Value() : nullptr;
}

void NoticeTip::Show(const std::string& text) {
    if (engine::GameObject* banner = root.Get()) banner->SetActive(true);
    if (engine::GameObject* shown = curTxt.Get()) SendAway(*shown);
    curTxt = nullptr;
    isAutoClose = false;

    engine::GameObject* line = TakeLine();
    if (!line) return;
    curTxt = line;
    engine::TweenManager& tweens = GetEngine().Tweens();
    engine::CanvasGroup& group = GroupOf(*line);
    tweens.Kill(line);
    tweens.Kill(&group);
    line->SetActive(true);
    SetLineText(*line, text);
    group.alpha = 0.0f;
    line->rectTransform.anchoredPosition.y = -LINE_OFFSET;
    const float x = line->rectTransform.anchoredPosition.x;
    engine::Sequence in = tweens.NewSequence();
    in.Append(engine::DOFade(group, 1.0f, FADE_IN))
        .Join(engine::TweenAnchoredPosition(*line, {x, 0.0f}, FADE_IN))
        .AppendCallback([self = engine::Ref<NoticeTip>(this)] {
            if (NoticeTip* tip = self.Get()) {
                tip->duration = SHOW_SECONDS;
                tip->isAutoClose = true;
            }
        });
    // Targeted at the line, so sending the line away stops its fade-in.
    in.SetTarget(line);
}

void NoticeTip::SendAway(engine::GameObject& line) {
    engine::TweenManager& tweens = GetEngine().Tweens();
    engine::CanvasGroup& group = GroupOf(line);
    tweens.Kill(&line);
    tweens.Kill(&group);
    const float x = line.rectTransform.anchoredPosition.x;
    engine::Ref<engine::GameObject> leaving(&line);
    engine::Sequence out = tweens.NewSequence();
    out.Append(engine::DOFade(group, 0.0f, FADE_OUT))
        .Join(engine::TweenAnchoredPosition(line, {x, LINE_OFFSET}, FADE_OUT))
        .AppendCallback([self = engine::Ref<NoticeTip>(this), leaving] {
            NoticeTip* tip = self.Get();
            engine::GameObject* gone = leaving.Get();
            if (tip && gone) tip->Park(*gone);
        });
    out.SetTarget(&line);
}

void NoticeTip::Park(engine::GameObject& line) {
    line.SetActive(false);
    for (const auto& cached : cacheQueue) {
        if (cached.Get() == &line) return;
    }
    cacheQueue.emplace_back(&line);
}

void NoticeTip::Hide() {
    if (engine::GameObject* line = curTxt.Get()) {
        GetEngine().Tweens().Kill(line);
        Park(*line);
    }
    curTxt = nullptr;
    isAutoClose = false;
    if (engine::GameObject* banner = root.Get()) banner->SetActive(false);
}

}  // namespace UI
