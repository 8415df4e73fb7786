/*
 * Tracks the videos watched today and lets the finished task be ticked off. One stored number,
 * PlayVideo, holds both facts: it is the count until the claim, when CLAIMED takes its place.
 * CountVideo raises it, Refresh draws it, TaskOnClick swaps in the marker and the day change sets
 * it back to 0.
 */
#include "game/tasks/EveryDayTaskVideo.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/tasks/TaskParts.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

using namespace task_parts;

namespace {
// Caps the count and appears in the text, while num sets the slider's maximum and the claim
// threshold; the two have to agree for the display to match the task.
constexpr std::int32_t VIDEO_TARGET = 10;  // the label and count read "…/10"
}

// Stops at the target and after the claim; counting on from the marker would erase the claim. A
// stored 9 becomes 10 and 10 stays, while another negative value counts as 0 and becomes 1. It
// only stores the number: an open panel redraws on EVENT_PLAY_VIDEO.
void EveryDayTaskVideo::CountVideo() {
    GameData& data = GameData::Instance();
    const std::int32_t count = data.PlayVideo();
    if (count == CLAIMED || count >= VIDEO_TARGET) return;
    data.SetPlayVideo(std::max(0, count) + 1);
}

void EveryDayTaskVideo::Awake() {
    Listen(EVENT_DAY_CHANGE, {this, &EveryDayTaskVideo::OnDayChange});
}

void EveryDayTaskVideo::Start() {
    listening = Listen(EVENT_PLAY_VIDEO, {this, &EveryDayTaskVideo::Refresh});
    if (engine::Slider* slider = musicTaskSlider.Get()) slider->maxValue = static_cast<float>(num);
    if (engine::Button* button = musicTaskButton.Get())
        button->onClick.AddListener([this] { TaskOnClick(); });
    if (engine::Text* label = musicTaskText.Get()) label->text = LangProxy::Shown("看视频10个");
    Refresh();
}

void EveryDayTaskVideo::OnDestroy() {
    StopListening(EVENT_DAY_CHANGE, {this, &EveryDayTaskVideo::OnDayChange});
    // Undoes the registration only if Start made it and Listen reported success.
    if (listening) StopListening(EVENT_PLAY_VIDEO, {this, &EveryDayTaskVideo::Refresh});
}

void EveryDayTaskVideo::Refresh() {
    const std::int32_t count = GameData::Instance().PlayVideo();
    // After the claim num is shown instead of the marker, so with num 10 the text reads 10/10.
    if (engine::Text* shown = text2.Get())
        shown->text =
            GameUtil::Format("<color=red>{0}</color>/{1}", count == CLAIMED ? num : count, VIDEO_TARGET);
    engine::Slider* slider = musicTaskSlider.Get();
    if (!slider) return;
    // CLAIMED is tested separately because it is a marker, not a count, and must lead to the full
    // slider and the locked button whatever its value.
    if (num > count && count != CLAIMED) {
        slider->SetValue(static_cast<float>(count));
        return;
    }
    slider->SetValue(slider->maxValue);
    ShowReady(musicTaskButtonImages.Get(), sprite);
    if (count == CLAIMED)
        MoveToEndAndLock(GetGameObject(), musicTaskButton.Get());
    else
        Announce(EVENT_SHOW_TASK_TIPS);
}

void EveryDayTaskVideo::TaskOnClick() {
    GameData& data = GameData::Instance();
    if (data.PlayVideo() < num) {
        Tip(TIP_NOT_DONE);
        return;
    }
    // No gold or money: the task marks the day's videos done.
    PlayTaskSound();
    Tip(TIP_CLAIMED);
    // Overwrites the count, which also makes CountVideo ignore further videos until the day
    // changes.
    data.SetPlayVideo(CLAIMED);
}

// This one write clears both the count and the claim.
void EveryDayTaskVideo::OnDayChange() {
    GameData::Instance().SetPlayVideo(0);
}
