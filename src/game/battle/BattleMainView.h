#pragma once
// The battle screen: two tabs, the day's opponent group (rob) and the revenge list (fight back),
// the count of attempts left, a button that changes the group and one that buys an extra attempt
// (both after a rewarded video "BattleAdd"; an extra attempt then waits 20 minutes, shown "mm:ss"),
// and the history button. It refreshes on every BATTLE_REFRESH_UI and asks for a new group on every
// TOMORROW_COMMING, also while it is not shown, for as long as the view object lives.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/BattleRows.h"
#include "game/ui/AnimateView.h"
#include "game/util/Action.h"

class BattleMainView : public UI::AnimateView {
public:
    static constexpr const char* VIDEO_SOURCE = "BattleAdd";
    static constexpr const char* COUNT_TEXT = "今日剩余抢夺次数:{0}";
    static constexpr const char* TIP_NO_ADD_CNT = "已无可增加次数";
    static constexpr float TIP_SECONDS = 2.0f;

    // ---- layout --------------------------------------------------------------------------------
    engine::TemplatePtr battleItemTemplate;   // a BattleItem row
    engine::TemplatePtr revengeItemTemplate;  // a RevengeItem row
    engine::Ref<engine::GameObject> battleGroup;
    engine::Ref<engine::GameObject> historyGroup;
    engine::Ref<engine::GameObject> btnAddCntTitle;
    engine::Ref<engine::Button> btnChange;
    engine::Ref<engine::Button> btnAddCnt;
    engine::Ref<engine::Button> btnHistory;
    engine::Ref<engine::Toggle> tgBattle;
    engine::Ref<engine::Toggle> tgRevenge;
    engine::Ref<engine::ScrollRect> battleList;
    engine::Ref<engine::ScrollRect> recordList;
    engine::Ref<engine::Text> battleCnt;
    engine::Ref<engine::Text> historyTxt;
    engine::Ref<engine::Text> addTimeTxt;

    // ---- state ---------------------------------------------------------------------------------
    std::vector<engine::Ref<BattleItem>> battleItemList;
    std::vector<engine::Ref<RevengeItem>> revengeItemList;
    bool isShowed = false;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;
    void OnExitAnimateEnd(const UI::ContextPtr& context) override;

    void OnBattleToggle(bool isOn);
    void OnRevengeToggle(bool isOn);
    void OnChangeClick();
    void OnAddCntClick();
    void OnHistoryClick();

    void SendRefreshCmd(bool isChange);
    void SendHistoryCmd(bool isRevenge);
    void OnBattleInfo(const std::any& obj);
    void OnRevengeInfo(const std::any& obj);
    void onRefreshUI(const std::any& obj);
    void onTomorrowComming(const std::any& obj);

    void RefreshListUI(int page);
    void RefreshInfo();
    void RefreshUI();
    void RefreshHistory();
    void RefreshAddCnt();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* ListContent(const engine::Ref<engine::ScrollRect>& list) const;
    void ShowCount(const engine::Ref<engine::Text>& label);
    void WatchVideoThen(Action<> onReward);
    void StopWaitingForGroup();
    void StopWaitingForRevenge();

    bool _waitingGroup = false;           // OnBattleInfo listens for the group answer
    bool _waitingRevenge = false;         // OnRevengeInfo listens for the revenge-list answer
    bool _subscribed = false;             // onRefreshUI and onTomorrowComming listen
    std::int64_t _shownWaitSeconds = -1;  // the wait last written to addTimeTxt
};
