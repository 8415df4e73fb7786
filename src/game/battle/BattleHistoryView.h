#pragma once
// The battle history: how many robberies the player has won ("LB_BATTLE_SUCCESS_CNT") and the
// robberies themselves, oldest first, each a HistoryItem row.
#include <any>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRows.h"
#include "game/ui/AnimateView.h"

class BattleHistoryView : public UI::AnimateView {
public:
    static constexpr const char* SUCCESS_CNT_KEY = "LB_BATTLE_SUCCESS_CNT";

    // ---- layout --------------------------------------------------------------------------------
    engine::Ref<engine::Text> historyTxt;
    engine::TemplatePtr historyItemTemplate;  // a HistoryItem row
    engine::Ref<engine::ScrollRect> recordList;

    // ---- state ---------------------------------------------------------------------------------
    std::vector<engine::Ref<HistoryItem>> battleItemList;

    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;
    void OnExitAnimateEnd(const UI::ContextPtr& context) override;

    void SendHistoryCmd(bool isRevenge);
    void OnHistoryInfo(const std::any& obj);
    void RefreshHistory();

protected:
    void OnDestroy() override;

private:
    void StopListening();
    bool _listening = false;
    bool _shown = false;
};
