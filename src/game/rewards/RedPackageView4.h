#pragma once
// The pending-review notice: a cash-out is being checked; the support address is given for a
// wrong account.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseView.h"

class RedPackageView4 : public UI::BaseView {
public:
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> alreadtTxt;
    engine::Ref<engine::Text> balanceTxt;
    engine::Ref<engine::Text> hintTxt;
    engine::Ref<engine::Text> hintTxt2;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;

    // The deployment setting "supportEmail" (empty without settings).
    static std::string SupportEmail();
};
