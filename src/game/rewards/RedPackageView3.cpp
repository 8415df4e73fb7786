/*
 * Shows the wallet from the user data singleton and routes the withdraw press, by account status
 * and balance, to the review notice, the cash-out form or a dialog naming the threshold. OnEnter
 * copies the threshold into MAX_MONEY, and both the button tint and the press compare against that
 * copy. Leaving the wallet zeroes the pending amount and resumes the game. The history is fetched
 * on demand, with a listener that lasts for one answer.
 */
#include "game/rewards/RedPackageView3.h"

#include <vector>

#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/rewards/RedBaseContext.h"
#include "game/rewards/RedPackageHistoryContext.h"
#include "game/server/BaseConfig.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyTools.h"
#include "game/server/MonkeyUserData.h"
#include "game/server/OPERATION.h"
#include "game/ui/DialogContext.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

void RedPackageView3::OnInit() {
    BaseView::OnInit();
    if (engine::Button* withdraw = withdrawBtn.Get()) {
        withdraw->onClick.AddListener([this] { OnWithdrawClick(); });
        // The layout's own tint is captured here, because OnEnter later overwrites the colour on
        // each visit and needs the original to restore it.
        withdrawImg = withdraw->GetGameObject().GetComponent<engine::Image>();
        if (engine::Image* image = withdrawImg.Get()) defaultColor = image->color;
    }
    for (engine::Button* leave : {closeBtn.Get(), continueBtn.Get()})
        if (leave) leave->onClick.AddListener([this] { UIPopSelf(); });
    if (engine::Button* history = historyBtn.Get())
        history->onClick.AddListener([this] { OnHistoryClick(); });
}

void RedPackageView3::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    const MonkeyUserData& user = MonkeyUserData::Instance();
    MAX_MONEY = user.redrawCash;
    isShowDrawing = false;
    if (engine::Text* hint = drawingHint.Get())
        hint->text = GameUtil::Format(LangProxy::Shown("余额满{0}可提现"),
                                      MonkeyTools::GetMoneyString(user.redrawCash, true));
    // A positive pending amount marks a visit that follows a packet: its line is shown and the
    // balance keeps normal size. Otherwise the line is hidden and the balance grows to 1.3 times.
    const bool banked = user.curRewardCash > 0;
    if (engine::Text* already = alreadtTxt.Get()) {
        already->text = GameUtil::Format(LangProxy::Shown("{0}已存入"), user.GetCurRewardStr());
        already->GetGameObject().SetActive(banked);
    }
    if (engine::Text* balance = balanceTxt.Get()) {
        balance->text = user.GetTotalCashStr();
        const float scale = banked ? 1.0f : 1.3f;
        balance->GetGameObject().rectTransform.localScale = {scale, scale};
    }
    if (engine::Button* history = historyBtn.Get())
        history->GetGameObject().SetActive(user.status == BaseConfig::STATUS_RED_REACH_FINISH ||
                                           user.status == BaseConfig::STATUS_RED_REACH_ING_AGAIN);
    // This is a tint and nothing more: the button stays pressable below the threshold, and the
    // press then explains what is missing. With a threshold of 100, a balance of 99 is grey and
    // 100 keeps the default colour.
    if (engine::Image* image = withdrawImg.Get())
        image->color = user.totalCash < MAX_MONEY ? noColor : defaultColor;
}

void RedPackageView3::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
    MonkeyUserData::Instance().curRewardCash = 0;
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
}

void RedPackageView3::OnWithdrawClick() {
    const MonkeyUserData& user = MonkeyUserData::Instance();
    // A cash-out under review has already been taken off the balance, so the review state is
    // asked first: otherwise the notice could never show and the player would read that the
    // balance is too low.
    if (user.status == BaseConfig::STATUS_RED_REACH_ING) {
        UIPopSelf();
        RedPackageContext4::Push();
        return;
    }
    if (user.totalCash >= MAX_MONEY) {
        UIPopSelf();
        RedPackageContext5::Push();
        return;
    }
    const std::string content = GameUtil::Format(LangProxy::Shown("红包余额达到{0:0.00}元方可提现"),
                                                 static_cast<float>(MAX_MONEY) / 100.0f);
    UI::DialogContext::PushDialog("", content, {}, {}, false, &UI::UIType::RedPackageDialog);
}

void RedPackageView3::OnHistoryClick() {
    // A repeated press sends another request, but does not subscribe again while an answer is
    // still awaited.
    BlockManager::inst().RedrawHistory();
    if (_listening) return;
    _listening = true;
    Message::AddListener(OPERATION::REDRAW_HISTORY, {this, &RedPackageView3::OnRedrawHistory});
}

void RedPackageView3::StopHistory() {
    // Runs both on an answer and on destruction; the flag turns a second call into a no-op. The
    // removal has to name the same object and method as the AddListener call.
    if (!_listening) return;
    _listening = false;
    Message::RemoveListener(OPERATION::REDRAW_HISTORY, {this, &RedPackageView3::OnRedrawHistory});
}

void RedPackageView3::OnRedrawHistory(const std::any& payload) {
    // Unsubscribing comes before the payload is examined, so a failed request also ends the wait
    // and the next press can subscribe anew. A payload of another type opens nothing.
    StopHistory();
    if (const auto* records = std::any_cast<std::vector<RedrawHistoryData>>(&payload))
        RedPackageHistoryContext::Push(*records);
}
