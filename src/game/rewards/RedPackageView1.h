#pragma once
// The open screen: a red-packet card whose open button breathes. The first plain packet of a new
// player opens free; any other needs a rewarded video. Opening asks the server for the packet
// (QUERY_REWARD); its answer leads to the received screen, a failure just closes.
#include <any>
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "game/ui/AnimateView.h"
#include "game/ui/LocalizedText.h"

class RedPackageView1 : public UI::AnimateView {
public:
    engine::Ref<engine::Button> openRedPackageBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> root;  // breathes
    engine::Ref<UI::LocalizedText> hintTxt;

    std::int32_t redType = 0;
    std::string envsource;  // "ClickOpen_Free" or "ClickOpen_AD" once the request is sent

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;
    void OnExitAnimateEnd(const UI::ContextPtr& context) override;

    bool IsFree() const;
    void OnCloseClick();
    void OnOpenClick();
    void SendQuireReward();
    // The received screen's banking, for a layout that binds it.
    void SavaRewardClose();

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnQueryReward(const std::any& payload);
    void Unsubscribe();
    bool _listening = false;
};
