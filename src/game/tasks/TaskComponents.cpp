/*
 * Binds the names used in layouts to C++ component types, their fields and the methods that a
 * layout can call. Each Register call opens a builder for one type, and the chained calls add its
 * entries. State that the code fills in itself, such as a table row's count and ceiling, has no
 * entry here. A renamed member needs its pointer changed here, while a changed string breaks the
 * layouts that use the old name.
 */
#include "game/tasks/TaskComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardItem.h"
#include "game/tasks/DayItem.h"
#include "game/tasks/EveryDaySign.h"
#include "game/tasks/EveryDaySignIn.h"
#include "game/tasks/EveryDayTask.h"
#include "game/tasks/EveryDayTaskVideo.h"
#include "game/tasks/LoginRewardView.h"
#include "game/tasks/MusicTask.h"
#include "game/tasks/RedCheck.h"
#include "game/tasks/Task.h"
#include "game/tasks/Zindle_DailyCheck.h"
#include "game/ui/LocalizedText.h"

namespace {

// The fields the daily right-answer and video tasks share.
template <class T>
engine::ComponentTypeBuilder<T>& DailyFields(engine::ComponentTypeBuilder<T>& type) {
    // The pointers are taken from T itself, so the two daily classes need no common base, only
    // members with these names. Renaming one in a single class stops that instantiation from
    // compiling.
    type.Field("sprite", &T::sprite)
        .Field("musicTaskSlider", &T::musicTaskSlider)
        .Field("musicTaskButton", &T::musicTaskButton)
        .Field("musicTaskButtonImages", &T::musicTaskButtonImages)
        .Field("musicTaskText", &T::musicTaskText)
        .Field("text", &T::text)
        .Field("num", &T::num)
        .Method("TaskOnClick", &T::TaskOnClick);
    // Hands back the same builder, so that a caller can chain fields which only its own type has.
    return type;
}

}  // namespace

// The strings need not equal the member names: LoginRewardView binds "已签到几日" to signedDaysTxt.
void RegisterTaskComponents(engine::ComponentRegistry& registry) {
    // The order of the sprite list matters, as Task uses index 0 for ready and index 1 for all
    // withdrawn. TaskOnClick takes the task's index from the layout, and that index must match the
    // object's place in musicTasks.
    registry.Register<Task>("Task")
        .Field("buttonImage", &Task::buttonImage)
        .Field("sprite", &Task::sprite)
        .Field("musicTasks", &Task::musicTasks)
        .Field("go", &Task::go)
        .Field("musicTaskTemplate", &Task::musicTaskTemplate)
        .Field("taskTips", &Task::taskTips)
        .Method<int>("TaskOnClick", [](Task& task, int index) { task.TaskOnClick(index); })
        .Method("AddMoneyButtonOclick", &Task::AddMoneyButtonOclick);
    // No click method is listed because MusicTask::Start attaches its own listener to
    // musicTaskButton. The count, the ceiling and its text are absent as well, since
    // Task::CreateMusicTask sets them on every new row.
    registry.Register<MusicTask>("MusicTask")
        .Field("sprite", &MusicTask::sprite)
        .Field("musicTaskSlider", &MusicTask::musicTaskSlider)
        .Field("musicTaskButton", &MusicTask::musicTaskButton)
        .Field("musicTaskButtonTxt", &MusicTask::musicTaskButtonTxt)
        .Field("btnGray", &MusicTask::btnGray)
        .Field("musicTaskButtonImages", &MusicTask::musicTaskButtonImages)
        .Field("musicTaskText", &MusicTask::musicTaskText)
        .Field("text", &MusicTask::text)
        .Field("setTextScript", &MusicTask::setTextScript);
    // Held in a variable because DailyFields takes a non-const reference, which cannot bind to a
    // temporary.
    auto daily = registry.Register<EveryDayTask>("EveryDayTask");
    DailyFields(daily);
    auto video = registry.Register<EveryDayTaskVideo>("EveryDayTaskVideo");
    // The "count/10" label is outside the shared set, so it is added for the video task alone.
    DailyFields(video).Field("text2", &EveryDayTaskVideo::text2);
    registry.Register<EveryDaySign>("EveryDaySign")
        .Field("button", &EveryDaySign::button)
        .Method("AddGoldOnClick", &EveryDaySign::AddGoldOnClick);
    // SignInOnClick gets its int from the layout, as Task's TaskOnClick does.
    registry.Register<EveryDaySignIn>("EveryDaySignIn")
        .Field("slider", &EveryDaySignIn::slider)
        .Field("text1", &EveryDaySignIn::text1)
        .Field("text2", &EveryDaySignIn::text2)
        .Field("button", &EveryDaySignIn::button)
        .Method<int>("SignInOnClick", [](EveryDaySignIn& sign, int index) { sign.SignInOnClick(index); });
    registry.Register<Zindle_DailyCheck>("Zindle_DailyCheck")
        .Field("goldSprite", &Zindle_DailyCheck::goldSprite)
        .Field("moneySprite", &Zindle_DailyCheck::moneySprite)
        .Field("image", &Zindle_DailyCheck::image)
        .Field("text", &Zindle_DailyCheck::text)
        .Field("text2", &Zindle_DailyCheck::text2)
        .Field("btnSign", &Zindle_DailyCheck::btnSign)
        .Field("btnSignTxt", &Zindle_DailyCheck::btnSignTxt)
        .Method("SignInOnClick", &Zindle_DailyCheck::SignInOnClick);
    // RedCheck has nothing to configure; the type name alone lets a layout attach it.
    registry.Register<RedCheck>("RedCheck");

    // LoginRewardView finds its days by this component type, so a day object in the dialog's
    // layout must carry it to be filled and claimed.
    registry.Register<DayItem>("DayItem")
        .Field("bg", &DayItem::bg)
        .Field("sprCanCheckin", &DayItem::sprCanCheckin)
        .Field("sprChecked", &DayItem::sprChecked)
        .Field("sprCanFuther", &DayItem::sprCanFuther)
        .Field("dayTxt", &DayItem::dayTxt)
        .Field("coinDisplay", &DayItem::coinDisplay)
        .Field("itemDisplay", &DayItem::itemDisplay)
        .Field("amountTxt", &DayItem::amountTxt)
        .Field("decorations", &DayItem::decorations)
        .Field("rewardObj", &DayItem::rewardObj);
    // The first four fields and UIPopSelf are inherited, not declared in LoginRewardView. OnInit
    // already connects checkBtn to CheckIn, so the method entry is for other controls; wiring
    // checkBtn to it too would run CheckIn twice for one press.
    registry.Register<LoginRewardView>("LoginRewardView")
        .Field("nativeAdTypes", &LoginRewardView::nativeAdTypes)
        .Field("adParent", &LoginRewardView::adParent)
        .Field("mMaskBtn", &LoginRewardView::mMaskBtn)
        .Field("mCloseBtn", &LoginRewardView::mCloseBtn)
        .Field("已签到几日", &LoginRewardView::signedDaysTxt)
        .Field("还剩几日领红包", &LoginRewardView::daysLeftTxt)
        .Field("checkBtn", &LoginRewardView::checkBtn)
        .Method("CheckIn", &LoginRewardView::CheckIn)
        .Method("UIPopSelf", [](LoginRewardView& view) { view.UIPopSelf(); });
}
