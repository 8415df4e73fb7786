/*
 * Opens a red packet, either free or with a rewarded video. OnEnter takes the packet type from the
 * context, OnOpenClick chooses the way, and SendQuireReward sends the query. The answer arrives in
 * OnQueryReward, which brings up the received screen and pops this one. _listening keeps a second
 * query from adding the listener twice.
 */
#include "game/rewards/RedPackageView1.h"

#include "game/ads/AdTool.h"
#include "game/config/TGameData.h"
#include "game/launch/Message.h"
#include "game/rewards/RedBaseContext.h"
#include "game/rewards/RedPackageView2.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyUserData.h"
#include "game/server/OPERATION.h"

namespace {
constexpr float BREATH_TIME_SCALE = 3.0f;
}

void RedPackageView1::OnInit() {
    AnimateView::OnInit();
    if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener([this] { OnCloseClick(); });
    if (engine::Button* open = openRedPackageBtn.Get()) {
        open->onClick.AddListener([this] { OnOpenClick(); });
        PlayBreathAnim(&open->GetGameObject(), BREATH_TIME_SCALE);
    }
}

bool RedPackageView1::IsFree() const {
    // Both conditions must hold: a box packet (redType 1) needs the video even while the free
    // packet is still unused.
    return TGameData::HasFreeRedPack() && redType == SpriteManager::RED_TYPE_RED;
}

void RedPackageView1::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    AnimateView::OnEnter(context);
    // With a context of another type, redType keeps its value from the previous entry.
    if (const auto* open = dynamic_cast<const RedPackageContext1*>(context.get())) redType = open->redType;
    if (redType == SpriteManager::RED_TYPE_RED) MonkeyUserData::Instance().hasUnopenReward = true;
    // SendQuireReward disables this button and the view can be entered again, so it has to be
    // enabled on each entry.
    if (engine::Button* open = openRedPackageBtn.Get()) open->SetInteractable(true);
    if (engine::Button* close = closeBtn.Get()) close->SetInteractable(true);
    if (UI::LocalizedText* hint = hintTxt.Get())
        hint->SetTextID(IsFree() ? "LB_FIRST_RED_GET_HINT" : "LB_RED_GET_HINT");
}

void RedPackageView1::OnExit(const UI::ContextPtr& context) {
    AnimateView::OnExit(context);
}

void RedPackageView1::OnExitAnimateEnd(const UI::ContextPtr&) {
    SetActive(false);
}

void RedPackageView1::OnCloseClick() {
    // Only a plain packet is reported to the manager as dismissed; the other types just close.
    if (redType == SpriteManager::RED_TYPE_RED) {
        if (SpriteManager* sprites = SpriteManager::GetSingleton())
            sprites->OnRedPacketDismiss("true|false", true);
    }
    UIPopSelf();
}

void RedPackageView1::OnOpenClick() {
    if (IsFree()) {
        SendQuireReward();
        // Cleared after the query, because SendQuireReward calls IsFree again for the event
        // source. Cleared first, a free opening would be recorded as "ClickOpen_AD".
        TGameData::SetHasFreeRedPack(false);
        return;
    }
    AdTool& ads = AdTool::inst();
    // With no video ready, this press only requests one; the button stays enabled for another try.
    if (!ads.IsRewardAvaiable(true)) {
        ads.RequestReward("ClickOpen");
        return;
    }
    // The request goes out as the video starts, not when it has been watched.
    if (ads.ShowVideo(source, {}, {}, {}, {}, true)) SendQuireReward();
}

void RedPackageView1::SendQuireReward() {
    if (engine::Button* open = openRedPackageBtn.Get()) open->SetInteractable(false);
    // The listener is in place before the query goes out, so even an immediate answer is received.
    if (!_listening) {
        _listening = true;
        Message::AddListener(OPERATION::QUERY_REWARD, {this, &RedPackageView1::OnQueryReward});
    }
    BlockManager::inst().QueryReward(redType);
    // Kept in a member so that the finish event in OnQueryReward carries the same source as the
    // send event.
    envsource = std::string("ClickOpen") + (IsFree() ? "_Free" : "_AD");
    SpriteManager::SendRedOpenSendEvent(envsource);
}

void RedPackageView1::Unsubscribe() {
    if (!_listening) return;
    _listening = false;
    Message::RemoveListener(OPERATION::QUERY_REWARD, {this, &RedPackageView1::OnQueryReward});
}

void RedPackageView1::OnQueryReward(const std::any& payload) {
    Unsubscribe();
    const auto* answer = std::any_cast<BaseResponseInfo>(&payload);
    // The pointer form of any_cast gives null for a payload of another type instead of throwing;
    // the view then closes without a received screen or a finish event.
    if (answer) {
        if (SpriteManager* sprites = SpriteManager::GetSingleton())
            sprites->OnRedPacketDismiss("true|true", true);
        // credit is reported in hundredths, so 250 is sent as 2.5.
        SpriteManager::SendRedOpenFinishEvent(static_cast<float>(answer->credit) / 100.0f, envsource,
                                              "success");
        RedPackageContext2::Push();
    }
    UIPopSelf();
}

void RedPackageView1::SavaRewardClose() {
    // Banks the pending packet directly, without showing the received screen.
    RedPackageView2::BankPendingPacket();
    UIPopSelf();
}
