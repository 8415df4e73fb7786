#pragma once
// The reward pop-up: what was just gained, one item in the middle or several side by side, and
// OK. Closing runs the context's onClose, then posts CLOSE_UI with this view's type, so a queued
// reward follows.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/rewards/RewardContext.h"
#include "game/rewards/RewardItem.h"
#include "game/ui/BaseView.h"

class RewardView : public UI::BaseView {
public:
    engine::Ref<engine::Button> okBtn;
    engine::Ref<RewardItem> oneItemPool;  // the single display; copied for several items
    engine::Ref<engine::GameObject> multiRoot;
    engine::TemplatePtr itemTemplate;  // a copy of the single display, made for each further item

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;

private:
    void ShowItems(const RewardContext& context);
    std::shared_ptr<RewardContext> _context;
};
