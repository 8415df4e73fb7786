#pragma once
// The cash-out history: one row per record, in the order the server sent them, in a scroll list.
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/AnimateView.h"

class RedPackageHistoryView : public UI::AnimateView {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::TemplatePtr listItemTemp;  // one row (RedPackageHistoryItem on its root)
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> bgBtn;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExitAnimateEnd(const UI::ContextPtr& context) override;
};
