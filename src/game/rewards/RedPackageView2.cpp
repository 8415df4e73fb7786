/*
 * Fills the amount and threshold texts from the user data singleton on entry, and turns the OK
 * press into a fixed sequence: report, bank, refresh the button, push the wallet, pop this view.
 * The pending amount lives in the singleton and not in the view, so the banking step needs no view
 * instance.
 */
#include "game/rewards/RedPackageView2.h"

#include "engine/ui/Image.h"
#include "game/rewards/RedBaseContext.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyTools.h"
#include "game/server/MonkeyUserData.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

void RedPackageView2::OnInit() {
    BaseView::OnInit();
    if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener([this] { UIPopSelf(); });
    if (engine::Button* ok = okBtn.Get()) ok->onClick.AddListener([this] { OnClick(); });
}

void RedPackageView2::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    if (engine::Button* close = closeBtn.Get()) {
        if (auto* image = close->GetGameObject().GetComponent<engine::Image>())
            image->color = engine::Color::White();
        close->SetInteractable(false);
    }
    const MonkeyUserData& user = MonkeyUserData::Instance();
    if (engine::Text* hint = hintTxt.Get())
        hint->text = GameUtil::Format(LangProxy::Shown("余额满{0}可提现"),
                                      MonkeyTools::GetMoneyString(user.redrawCash, true));
    if (engine::Text* amount = txt.Get()) amount->text = user.GetCurRewardStr();
}

void RedPackageView2::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void RedPackageView2::BankPendingPacket() {
    MonkeyUserData& user = MonkeyUserData::Instance();
    // Sent ahead of PerformReward, so the event carries the pending amount as it stood before
    // banking. The division turns fen into yuan: 30 is reported as 0.3.
    SpriteManager::SendRedSaveSendEvent(static_cast<float>(user.curRewardCash) / 100.0f, "SAVE_RED");
    BlockManager::inst().PerformReward(SpriteManager::RED_TYPE_RED);
    // The balance text is read after PerformReward, so the button shows a total that includes this
    // packet.
    if (SpriteManager* sprites = SpriteManager::GetSingleton())
        sprites->OnRedPacketRefreshAmount(user.GetTotalCashStr());
    RedPackageContext3::Push();
}

void RedPackageView2::SavaClose() {
    BankPendingPacket();
    UIPopSelf();
}
