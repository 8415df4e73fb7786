#pragma once
// The received screen: the amount of the packet just opened and the cash-out threshold. OK banks
// the packet (PERFORM_REWARD) and opens the wallet; the close button stays off, so OK is the only
// way on.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseView.h"

class RedPackageView2 : public UI::BaseView {
public:
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Text> hintTxt;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;
    void OnClick() { SavaClose(); }
    void SavaClose();

    // Reports, banks the pending packet, shows the new balance on the button, opens the wallet.
    static void BankPendingPacket();
};
