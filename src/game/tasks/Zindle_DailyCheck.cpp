/*
 * Polls the login system every frame and mirrors its check-in state into the panel. UpdateStatus
 * writes visibility and button state only on a change, and calls RefreshList once the list has
 * loaded; RefreshList counts the checked days and fills pictures and texts. A click goes through
 * SignInOnClick to Reward, which reports and pays the day, marks it in the login system's own list
 * and rebuilds the panel from there, so the panel keeps no second copy of the days.
 */
#include "game/tasks/Zindle_DailyCheck.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseConfig.h"
#include "game/server/LoginSystem.h"
#include "game/tasks/TaskParts.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

using namespace task_parts;

namespace {

LoginSystem* Logins() {
    return LoginSystem::Instance();
}

// False also while there is no login system, so RefreshList, which tests this first, can use
// Logins() without its own null test.
bool Loaded() {
    LoginSystem* logins = Logins();
    return logins && logins->IsLoadingSuccess();
}

}  // namespace

void Zindle_DailyCheck::Awake() {
    // The group must be in place before UpdateStatus below: its first call writes alpha, and later
    // calls do so only when the loaded state changes.
    cg = GetComponent<engine::CanvasGroup>();
    if (!cg) cg = GetGameObject().AddComponent<engine::CanvasGroup>();
    if (engine::Button* b = btnSign.Get()) b->onClick.AddListener([this] { SignInOnClick(); });
    UpdateStatus();
    if (LoginSystem* logins = Logins(); logins && logins->HasCheckInComplete())
        engine::Destroy(&GetGameObject());
}

void Zindle_DailyCheck::Start() {
    // If the list was there during Awake, UpdateStatus has already filled the panel; if it is
    // still missing, RefreshList returns at once and a later Update tries again.
    if (!isInited) RefreshList();
}

void Zindle_DailyCheck::Update() {
    UpdateStatus();
}

void Zindle_DailyCheck::UpdateStatus() {
    const bool loaded = Loaded();
    LoginSystem* logins = Logins();
    const bool canClaim = logins && logins->HasCheckIn();
    // The looks change only when the state does, so a steady frame writes nothing.
    if (!statusShown || loaded != shownLoaded) {
        // The first call writes even when loaded is false, which equals the initial shownLoaded.
        // The object stays active while folded, so Update keeps polling.
        if (engine::CanvasGroup* group = cg.Get()) group->alpha = loaded ? 1.0f : 0.0f;
        GetGameObject().rectTransform.sizeDelta.y = loaded ? HEIGHT : 0.0f;
    }
    if (!statusShown || canClaim != shownCanClaim) {
        if (engine::Button* b = btnSign.Get()) b->SetInteractable(canClaim);
        if (engine::Text* t = btnSignTxt.Get()) t->text = LangProxy::Shown(canClaim ? "领取" : "已领取");
    }
    statusShown = true;
    shownLoaded = loaded;
    shownCanClaim = canClaim;
    if (loaded && !isInited) RefreshList();
}

void Zindle_DailyCheck::RefreshList() {
    if (!Loaded()) return;
    const std::vector<CheckinInfo>& days = *Logins()->CheckinInfos;
    allSignDay = 0;
    for (size_t i = 0; i < days.size() && i < 7; ++i) {
        if (days[i].checkStatus == BaseConfig::CHECK_STATUS_CHECKED) ++allSignDay;
        // The walk ends at the first later day; neither it nor the days after it are counted or
        // given a picture here.
        if (days[i].checkStatus == BaseConfig::CHECK_STATUS_LATER) break;
        if (i < image.size())
            if (engine::Image* picture = image[i].Get())
                picture->sprite = days[i].type != BaseConfig::CHECKIN_TYPE_RED ? goldSprite : moneySprite;
    }
    if (engine::Text* t = text.Get()) t->text = GameUtil::Format(LangProxy::Shown("已签到{0}日"), allSignDay);
    int milestone = 0;
    // With 3 checked days the next milestone is 5 and the text shows 5 - 3 = 2; with 7 there is
    // none and text2 is not written.
    if (allSignDay < 3)
        milestone = 3;
    else if (allSignDay < 5)
        milestone = 5;
    else if (allSignDay < 7)
        milestone = 7;
    if (milestone > 0)
        if (engine::Text* t = text2.Get())
            t->text = GameUtil::Format(LangProxy::Shown("还剩{0}天领取红包"), milestone - allSignDay);
    if (GameData::Instance().InLastSignDay() > 1) HPrefs::SetInt("allSignDay", 0);
    isInited = true;
}

void Zindle_DailyCheck::SignInOnClick() {
    LoginSystem* logins = Logins();
    // Asked again at the click, because the button shows the state as of the last UpdateStatus.
    if (!logins || !logins->HasCheckIn()) return;
    Reward();
}

void Zindle_DailyCheck::Reward() {
    LoginSystem* logins = Logins();
    const auto info = logins->GetTodoInfo();
    if (!info) return;
    if (SpriteManager* sprites = SpriteManager::GetSingleton()) sprites->SendLogin(info->interval);
    if (info->type != BaseConfig::CHECKIN_TYPE_RED) {
        GameData& data = GameData::Instance();
        data.SetGoldNumber(data.GoldNumber() + info->credit);
        Announce(EVENT_GOLD_CHANGE);
        PlayTaskSound();
        Tip(TIP_CLAIMED);
    } else if (BattleManager* battle = BattleManager::GetSingleton()) {
        battle->ChangeUserCredit(info->credit);
        PlayTaskSound();
    }
    // The list's own entry is marked, so the panel and the next claim see it checked at once.
    for (CheckinInfo& day : *logins->CheckinInfos)
        if (day.interval == info->interval && day.checkStatus == BaseConfig::CHECK_STATUS_TODO)
            day.checkStatus = BaseConfig::CHECK_STATUS_CHECKED;
    // Recounts from the list just marked, so the day total and the days remaining change now; the
    // button follows at the next Update.
    RefreshList();
}
