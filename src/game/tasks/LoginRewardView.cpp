/*
 * Fills the seven-day dialog from the check-in list in its context and passes a claim on to the
 * day items. OnInit gathers the items once, and OnEnter then pairs item i with day i of the list
 * and of the configuration. While the dialog is up, Update keeps the claim button in step with
 * LoginSystem, and CheckIn claims through the first item that accepts a click.
 */
#include "game/tasks/LoginRewardView.h"

#include "engine/core/GameObject.h"
#include "game/config/CorvexConfig.h"
#include "game/server/BaseConfig.h"
#include "game/server/LoginSystem.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

void LoginRewardContext::Push(std::vector<CheckinInfo> datas) {
    UI::ContextManager::PushContext(std::make_shared<LoginRewardContext>(std::move(datas)), true);
}

namespace {

// Walks depth first and parent before child, so the order of the items is their order in the
// hierarchy. OnEnter relies on this when it uses an item's position as its day index.
void CollectDays(engine::GameObject& object, std::vector<engine::Ref<DayItem>>& out) {
    for (const auto& child : object.Children()) {
        if (auto* item = child->GetComponent<DayItem>()) out.emplace_back(item);
        CollectDays(*child, out);
    }
}

}  // namespace

void LoginRewardView::OnInit() {
    BaseView::OnInit();
    items.clear();
    CollectDays(GetGameObject(), items);
    if (engine::Button* check = checkBtn.Get()) check->onClick.AddListener([this] { CheckIn(); });
}

// Stops at the shorter of the two lists. A kind that is neither red nor within IRON to FLOW keeps
// the type from the table.
void LoginRewardView::SyncConfigs(const std::vector<CheckinInfo>& datas,
                                  std::vector<GameConfigLoginReward>& configs) {
    for (size_t i = 0; i < datas.size() && i < configs.size(); ++i) {
        // A day without rewards gets a default entry, because the next line refers to element 0.
        if (configs[i].rewards.empty()) configs[i].rewards.push_back({});
        GameConfigReward& first = configs[i].rewards[0];
        if (datas[i].type == BaseConfig::CHECKIN_TYPE_RED)
            first.type = static_cast<std::int32_t>(ItemType::UnkonwRedPack);
        else if (datas[i].type >= BaseConfig::CHECKIN_TYPE_IRON &&
                 datas[i].type <= BaseConfig::CHECKIN_TYPE_FLOW)
            first.type = static_cast<std::int32_t>(ItemType::Coin);
    }
}

void LoginRewardView::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    _context = std::dynamic_pointer_cast<LoginRewardContext>(context);
    // The cast gives null for any other kind of context, and RefreshInfo dereferences _context
    // unchecked.
    if (!_context) return;
    // A copy: the dialog's view of the kinds must not change the loaded table.
    std::vector<GameConfigLoginReward> configs;
    if (const GameConfigAll* config = CorvexConfig::getConfig()) configs = config->loginRewards;
    SyncConfigs(_context->datas, configs);
    for (size_t i = 0; i < items.size(); ++i) {
        DayItem* item = items[i].Get();
        if (!item) continue;
        // An item without both a day and a configuration is hidden, which also keeps CheckIn from
        // picking it.
        const bool present = i < _context->datas.size() && i < configs.size();
        item->GetGameObject().SetActive(present);
        if (present) item->Init(_context->datas[i], configs[i]);
    }
    RefreshInfo();
}

// The index of the first LATER day supplies both numbers: with seven items and that day at index
// 3, the labels show 3 and 7 - 3 = 4. Without a LATER day both labels keep their text.
void LoginRewardView::RefreshInfo() {
    const auto& datas = _context->datas;
    for (size_t i = 0; i < datas.size(); ++i) {
        if (datas[i].checkStatus != BaseConfig::CHECK_STATUS_LATER) continue;
        if (engine::Text* t = signedDaysTxt.Get())
            t->text = GameUtil::Format(LangProxy::Shown("已签到{0}日"), static_cast<int>(i));
        if (engine::Text* t = daysLeftTxt.Get())
            t->text =
                GameUtil::Format(LangProxy::Shown("还剩{0}天领取红包"), static_cast<int>(items.size() - i));
        return;
    }
}

void LoginRewardView::Update() {
    CheckCanSignIn(checkBtn.Get());
}

void LoginRewardView::CheckCanSignIn(engine::Button* button) {
    LoginSystem* logins = LoginSystem::Instance();
    if (button) button->SetInteractable(logins && logins->HasCheckIn());
}

void LoginRewardView::CheckIn() {
    LoginSystem* logins = LoginSystem::Instance();
    if (!logins || !logins->HasCheckIn()) return;
    for (auto& ref : items) {
        DayItem* item = ref.Get();
        if (!item || !item->GetGameObject().ActiveSelf() || !item->isCanClick()) continue;
        // Read before the click; it is the key for finding the same day in LoginSystem's list,
        // which is separate from the context's.
        const std::int32_t interval = item->Info().interval;
        item->OnClick();
        // The login system's list follows, so the task tab's panel sees the day checked too.
        if (logins->CheckinInfos)
            for (CheckinInfo& day : *logins->CheckinInfos)
                if (day.interval == interval && day.checkStatus == BaseConfig::CHECK_STATUS_TODO)
                    day.checkStatus = BaseConfig::CHECK_STATUS_CHECKED;
        return;
    }
}

void LoginRewardView::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}
