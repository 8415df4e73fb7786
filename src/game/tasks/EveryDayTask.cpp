/*
 * Tracks today's right answers against num and pays num × 100 gold once the target is reached. The
 * count lives in the preferences; Refresh copies it to the slider at start and on each
 * right-answer event, and TaskOnClick takes the full slider as proof that the task is done. The
 * claim is stored under a key of its own until the day changes.
 */
#include "game/tasks/EveryDayTask.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/quiz/GameManager.h"
#include "game/tasks/TaskParts.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"
#include "platform/storage/PreferenceStore.h"

using namespace task_parts;

void EveryDayTask::Awake() {
    Listen(EVENT_DAY_CHANGE, {this, &EveryDayTask::OnDayChange});
}

void EveryDayTask::Start() {
    listening = Listen(EVENT_MUSIC_RIGHT, {this, &EveryDayTask::Refresh});
    // Set before Refresh, which fills the slider up to maxValue when the target is met.
    if (engine::Slider* slider = musicTaskSlider.Get()) slider->maxValue = static_cast<float>(num);
    if (engine::Button* button = musicTaskButton.Get())
        button->onClick.AddListener([this] { TaskOnClick(); });
    if (engine::Text* label = musicTaskText.Get())
        label->text = GameUtil::Format(LangProxy::Shown("累计猜对{0}首歌"), num);
    Refresh();
    if (engine::Text* reward = text.Get()) reward->text = "x" + std::to_string(num * 100);
}

void EveryDayTask::OnDestroy() {
    StopListening(EVENT_DAY_CHANGE, {this, &EveryDayTask::OnDayChange});
    // The flag is false until Start has registered the handler, so an object destroyed earlier
    // does not remove one it never added.
    if (listening) StopListening(EVENT_MUSIC_RIGHT, {this, &EveryDayTask::Refresh});
}

// With num 10, a count of 7 sets the slider to 7 and stops there. A count of 12 fills it to
// maxValue and shows the ready look, then locks a claimed task or announces a claimable one.
void EveryDayTask::Refresh() {
    engine::Slider* slider = musicTaskSlider.Get();
    if (!slider) return;
    const std::int32_t today = HPrefs::GetValue<std::int32_t>(GameManager::KEY_TASK_MUSIC_NUMBER, 0);
    if (num > today) {
        slider->SetValue(static_cast<float>(today));
        return;
    }
    slider->SetValue(slider->maxValue);
    ShowReady(musicTaskButtonImages.Get(), sprite);
    if (IsClaimed(KEY_PREFIX + std::to_string(num)))
        MoveToEndAndLock(GetGameObject(), musicTaskButton.Get());
    else
        Announce(EVENT_SHOW_TASK_TIPS);
}

void EveryDayTask::TaskOnClick() {
    // With num 10 the key is "task10". Two tasks with the same num would share one claim, so each
    // needs its own num.
    const std::string key = KEY_PREFIX + std::to_string(num);
    if (!IsFull(musicTaskSlider.Get())) {
        Tip(TIP_NOT_DONE);
        return;
    }
    if (IsClaimed(key)) return;
    MoveToEndAndLock(GetGameObject(), musicTaskButton.Get());
    GameData& data = GameData::Instance();
    data.SetGoldNumber(data.GoldNumber() + num * 100);
    Announce(EVENT_GOLD_CHANGE);
    PlayTaskSound();
    Tip(TIP_CLAIMED);
    MarkClaimed(key);
}

// The claim key is per num, but the count has a single key, so removing it resets the progress of
// every task that reads it.
void EveryDayTask::OnDayChange() {
    ForgetClaim(KEY_PREFIX + std::to_string(num));
    HPrefs::Store().DeleteKey(GameManager::KEY_TASK_MUSIC_NUMBER);
}
