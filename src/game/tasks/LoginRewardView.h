#pragma once
// The seven-day dialog: the server's check-in list as seven day items, how many days are checked
// and how many are left, and a claim button for today's day. The day items are found among the
// view's children in order.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/tasks/DayItem.h"
#include "game/tasks/LoginRewardContext.h"
#include "game/ui/BaseView.h"

class LoginRewardView : public UI::BaseView {
public:
    engine::Ref<engine::Text> signedDaysTxt;  // "已签到几日"
    engine::Ref<engine::Text> daysLeftTxt;    // "还剩几日领红包"
    engine::Ref<engine::Button> checkBtn;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;

    // The claim button can be pressed only while a day can be claimed.
    void CheckCanSignIn(engine::Button* button);
    void CheckIn();

    // The day configuration with the server's kinds: a red-packet day's first reward becomes an
    // unknown red packet, any other kind gold.
    static void SyncConfigs(const std::vector<CheckinInfo>& datas,
                            std::vector<GameConfigLoginReward>& configs);

protected:
    void Update() override;

private:
    void RefreshInfo();
    std::vector<engine::Ref<DayItem>> items;
    std::shared_ptr<LoginRewardContext> _context;
};
