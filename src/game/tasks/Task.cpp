/*
 * Drives the fixed tasks, the withdraw button and the supply of table rows. Start binds the fixed
 * objects, shows the current progress and fills the list; from then on right-answer events refresh
 * the looks, and a claimed MusicTask row asks for its successor through the create event. Claims
 * live in the preference store, so Refresh restores them in a new scene. The number of open rows
 * is kept in GameData, where CreateMusicTask raises it and a claimed row lowers it.
 */
#include "game/tasks/Task.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/tasks/MusicTask.h"
#include "game/tasks/TaskParts.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

using namespace task_parts;

// Registered ahead of Start, so that a tip announced before this object's Start still lights the
// indicator.
void Task::Awake() {
    Listen(EVENT_SHOW_TASK_TIPS, {this, &Task::ShowTaskTips});
}

void Task::Start() {
    listening = Listen(EVENT_MUSIC_RIGHT, {this, &Task::OnMusicRight});
    GameData::Instance().taskEntryCount = 0;  // the rows of an earlier scene went with it
    fixed.clear();
    for (size_t i = 0; i < musicTasks.size(); ++i) {
        FixedTask task;
        if (engine::GameObject* object = musicTasks[i].Get()) {
            // Targets follow from the position: index 0 needs 10 right answers and index 2 needs
            // 30.
            const int target = 10 * static_cast<int>(i + 1);
            if (engine::GameObject* s = object->Find("Slider"))
                task.slider = s->GetComponent<engine::Slider>();
            if (engine::GameObject* b = object->Find("Button")) {
                task.button = b->GetComponent<engine::Button>();
                task.image = b->GetComponent<engine::Image>();
            }
            if (engine::GameObject* t = object->Find("Text")) task.label = t->GetComponent<engine::Text>();
            if (engine::Slider* slider = task.slider.Get()) slider->maxValue = static_cast<float>(target);
            if (engine::Text* label = task.label.Get())
                label->text = GameUtil::Format(LangProxy::Shown("累计猜对{0}首歌"), target);
        }
        // Pushed even when the object is gone, because fixed, musicTasks and the claim keys share
        // one index.
        fixed.push_back(task);
    }
    RefreshWithdrawLook();
    Refresh();
    CreateMusicTask();
    Listen(EVENT_CREATE_TASK_PREFAB, {this, &Task::CreateMusicTask});
}

void Task::OnDestroy() {
    // The flag covers only the handlers added in Start; this one comes from Awake and is removed
    // in either case.
    StopListening(EVENT_SHOW_TASK_TIPS, {this, &Task::ShowTaskTips});
    if (!listening) return;
    StopListening(EVENT_MUSIC_RIGHT, {this, &Task::OnMusicRight});
    StopListening(EVENT_CREATE_TASK_PREFAB, {this, &Task::CreateMusicTask});
}

void Task::ShowTaskTips() {
    if (engine::GameObject* tips = taskTips.Get()) tips->SetActive(true);
}

void Task::OnMusicRight() {
    RefreshWithdrawLook();
    Refresh();
}

void Task::Refresh() {
    const std::int32_t right = GameData::Instance().RightMusicNumber();
    for (size_t i = 0; i < fixed.size(); ++i) {
        engine::Slider* slider = fixed[i].slider.Get();
        engine::GameObject* object = musicTasks[i].Get();
        if (!slider || !object) continue;
        const float target = slider->maxValue;
        // The bar stops at its target: for a target of 20, 13 right answers show 13 and 27 show
        // 20.
        slider->SetValue(target >= static_cast<float>(right) ? static_cast<float>(right) : target);
        if (target > static_cast<float>(right)) continue;
        ShowReady(fixed[i].image.Get(), sprite.empty() ? nullptr : sprite[0]);
        // The button's lock is not stored, only the claim key, so a claimed task is moved and
        // locked again on each refresh.
        if (IsClaimed(KEY_PREFIX + std::to_string(i)))
            MoveToEndAndLock(*object, fixed[i].button.Get());
        else
            ShowTaskTips();  // done and waiting for its claim
    }
}

void Task::TaskOnClick(int index) {
    if (index < 0 || index >= static_cast<int>(fixed.size())) return;
    FixedTask& task = fixed[static_cast<size_t>(index)];
    const std::string key = KEY_PREFIX + std::to_string(index);
    if (!IsFull(task.slider.Get())) {
        Tip(TIP_NOT_DONE);
        return;
    }
    if (IsClaimed(key)) return;  // a locked button cannot be pressed; a call from elsewhere pays once
    if (engine::GameObject* object = musicTasks[static_cast<size_t>(index)].Get())
        MoveToEndAndLock(*object, task.button.Get());
    GameData& data = GameData::Instance();
    data.SetMoney(data.Money() + TASK_MONEY);
    Announce(EVENT_MONEY_CHANGE);
    PlayTaskSound();
    Tip(TIP_CLAIMED);
    MarkClaimed(key);
}

// Shows the ready look only while fewer withdrawals are used than earned. Otherwise it leaves the
// images as they are.
void Task::RefreshWithdrawLook() {
    const GameData& data = GameData::Instance();
    if (data.MoneyNumber() >= data.AllMoneyNumber() || sprite.empty()) return;
    for (auto& image : buttonImage)
        if (engine::Image* i = image.Get()) i->sprite = sprite[0];
}

// Uses up one earned withdrawal. With 2 of 3 used, a press makes it 3, pays TASK_MONEY and
// switches to the all-withdrawn look, and the next press only shows a tip.
void Task::AddMoneyButtonOclick() {
    GameData& data = GameData::Instance();
    if (data.MoneyNumber() >= data.AllMoneyNumber()) {
        Tip("提现次数不足");
        return;
    }
    data.SetMoneyNumber(data.MoneyNumber() + 1);
    data.SetMoney(data.Money() + TASK_MONEY);
    Announce(EVENT_MONEY_CHANGE);
    // Runs OnMusicRight here as well as refreshing the rows that listen.
    Announce(EVENT_MUSIC_RIGHT);
    Tip("提现成功");
    if (data.MoneyNumber() == data.AllMoneyNumber() && sprite.size() > 1)
        for (auto& image : buttonImage)
            if (engine::Image* i = image.Get()) i->sprite = sprite[1];
}

void Task::CreateMusicTask() {
    GameData& data = GameData::Instance();
    const auto& table = data.MusicTaskData();
    engine::Resources* resources = engine::Resources::Current();
    engine::GameObject* parent = go.Get();
    // Returns with the cursor unmoved, so a later call can still make these rows.
    if (!musicTaskTemplate || !resources || !parent) return;
    for (int i = rowCursor; i < static_cast<int>(table.size()); ++i) {
        std::int32_t count = 0;
        float money = 0.0f;
        if (!MusicTask::ReadRow(table[static_cast<size_t>(i)], count, money)) continue;  // not a task line
        if (IsClaimed(MusicTask::KEY_PREFIX + std::to_string(count))) continue;
        if (data.taskEntryCount >= MAX_ROWS) {
            // Line i has not been made yet, so the cursor stays on it, not after it.
            rowCursor = i;
            return;
        }
        auto made = musicTaskTemplate->Instantiate(parent, *resources);
        if (!made) continue;
        // MusicTask::Start reads these three values, so they must be in place before it runs.
        if (auto* row = made.Value()->GetComponent<MusicTask>()) {
            row->musicRightNum = count;
            row->moneyNum = money;
            row->moneyText = table[static_cast<size_t>(i)][1];
        }
        ++data.taskEntryCount;
    }
    // The table is used up; further calls on a table of this size add nothing.
    rowCursor = static_cast<int>(table.size());
}
