/*
 * Runs one song row from its labels to its claim. Whoever creates the row must set musicRightNum,
 * moneyNum and moneyText before Start, which builds the labels and the bar's maximum from them.
 * After that Refresh moves the bar on each right-answer event, while Update sets the button's
 * caption and tint every frame. TaskOnClick pays once, records the claim in the preference store
 * and announces that a place in the list is free; the claimed flag then stops Update and further
 * clicks.
 */
#include "game/tasks/MusicTask.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/GameData.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/SpriteManager.h"
#include "game/tasks/TaskParts.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

using namespace task_parts;

namespace {

const engine::Color GREY{0.6f, 0.6f, 0.6f, 1.0f};

// The whole field must be one number: from_chars skips no blanks, so they are trimmed first, along
// with the carriage return of a CRLF line. " 12\r" gives 12, while "12a" fails because parsing
// stops before the end.
template <class T>
bool Parse(const std::string& field, T& out) {
    const char* begin = field.data();
    const char* end = begin + field.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    auto [stop, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && stop == end && begin != end;
}

}  // namespace

// The outputs may already be written when this returns false, so use them only after true.
bool MusicTask::ReadRow(const std::vector<std::string>& row, std::int32_t& count, float& money) {
    if (row.size() < 2 || !Parse(row[0], count) || !Parse(row[1], money)) return false;
    // from_chars also reads "inf" into a float, which would pass the test against zero; isfinite
    // rejects it.
    return count > 0 && money > 0.0f && std::isfinite(money);
}

// Draws in whole fen so that no fraction of one is paid. A ceiling of 0.30 gives fen = 30, and a
// random value of 0.5 draws 1 + 15 = 16, paid as 0.16. The lower bound of 1 covers ceilings that
// round to zero, and the min below holds a random value of exactly 1 to 30 instead of 31.
float MusicTask::DrawPayout(float ceiling) {
    const auto fen = std::max<std::int64_t>(1, std::llround(static_cast<double>(ceiling) * 100.0));
    const std::int64_t drawn =
        1 + static_cast<std::int64_t>(engine::Random::Value() * static_cast<double>(fen));
    return static_cast<float>(std::min(drawn, fen)) / 100.0f;
}

void MusicTask::Start() {
    listening = Listen(EVENT_MUSIC_RIGHT, {this, &MusicTask::Refresh});
    if (engine::Slider* slider = musicTaskSlider.Get()) slider->maxValue = static_cast<float>(musicRightNum);
    if (engine::Button* button = musicTaskButton.Get())
        button->onClick.AddListener([this] { TaskOnClick(); });
    if (engine::Text* label = musicTaskText.Get())
        label->text = GameUtil::Format(LangProxy::Shown("累计猜对{0}首歌"), musicRightNum);
    if (engine::Text* ceiling = text.Get()) ceiling->text = "最高" + moneyText + "元";
    if (engine::Text* right = setTextScript.Get())
        right->text =
            GameUtil::Format("<color=#E8541C>{0}</color>/{1}",
                             std::min(GameData::Instance().RightMusicNumber(), musicRightNum), musicRightNum);
    // Has to follow the assignment of maxValue, since Refresh judges the row done by comparing
    // with it.
    Refresh();
}

void MusicTask::OnDestroy() {
    if (listening) StopListening(EVENT_MUSIC_RIGHT, {this, &MusicTask::Refresh});
    listening = false;
}

void MusicTask::Refresh() {
    engine::Slider* slider = musicTaskSlider.Get();
    if (!slider) return;
    const std::int32_t right = GameData::Instance().RightMusicNumber();
    if (engine::Text* label = setTextScript.Get())
        label->text =
            GameUtil::Format("<color=#E8541C>{0}</color>/{1}", std::min(right, musicRightNum), musicRightNum);
    // Reaching the count exactly is enough: with a maximum of 10, nine right answers leave the row
    // open and ten complete it.
    if (slider->maxValue > static_cast<float>(right)) {
        slider->SetValue(static_cast<float>(right));
        return;
    }
    slider->SetValue(slider->maxValue);
    ShowReady(musicTaskButtonImages.Get(), sprite);
    if (!claimed) Announce(EVENT_SHOW_TASK_TIPS);
}

void MusicTask::Update() {
    // Keeps the claimed caption and grey tint that TaskOnClick sets from being overwritten during
    // the seconds before removal.
    if (claimed) return;
    const bool full = IsFull(musicTaskSlider.Get());
    std::string label = LangProxy::Shown("未完成");
    bool pausing = false;
    // Only a full bar asks for the remaining pause; an empty time string means that the row can be
    // claimed now.
    if (full) {
        const std::string left = SpriteManager::GetTaskLeftTime();
        pausing = !left.empty();
        label = pausing ? left : LangProxy::Shown("领取");
    }
    if (label != shownLabel) {  // the text is laid out again only when it changes
        shownLabel = label;
        if (engine::Text* t = musicTaskButtonTxt.Get()) t->text = shownLabel;
    }
    if (engine::Image* grey = btnGray.Get()) grey->color = pausing ? GREY : engine::Color::White();
}

void MusicTask::TaskOnClick() {
    if (claimed) return;
    if (!IsFull(musicTaskSlider.Get())) {
        Tip(TIP_NOT_DONE);
        return;
    }
    if (!SpriteManager::CanGetTask()) {
        Tip("广告加载中...");
        return;
    }
    AnalyticsTool::inst().EventBuild("完成猜歌任务的总次数");
    PlayTaskSound();
    // The claim is recorded and the row uncounted before the next row is asked for, so that the
    // row coming in is the next unclaimed one and fits in the list.
    claimed = true;
    MoveToEndAndLock(GetGameObject(), musicTaskButton.Get());
    SpriteManager::ResetTaskTime();
    // The key holds the row's count, not its position, so a claim stays with its row when table
    // lines move. CreateMusicTask checks the same key.
    MarkClaimed(KEY_PREFIX + std::to_string(musicRightNum));
    GameData& data = GameData::Instance();
    --data.taskEntryCount;
    // The object lives on for REMOVE_SECONDS, and a right answer in that time must not refresh it.
    // Clearing the flag keeps OnDestroy from removing the handler again.
    if (listening) StopListening(EVENT_MUSIC_RIGHT, {this, &MusicTask::Refresh});
    listening = false;
    const float paid = DrawPayout(moneyNum);
    data.SetMoney(data.Money() + paid);
    Announce(EVENT_MONEY_CHANGE);
    if (engine::Text* t = musicTaskButtonTxt.Get()) t->text = LangProxy::Shown("已领取");
    if (engine::Image* grey = btnGray.Get()) grey->color = GREY;
    Tip(LangProxy::Shown("领取成功，获得") + RewardItem::AmountText(ItemType::RedPack, paid));
    Announce(EVENT_CREATE_TASK_PREFAB);
    GetGameObject().SetAsLastSibling();  // below the row that came in
    engine::Destroy(&GetGameObject(), REMOVE_SECONDS);
}
