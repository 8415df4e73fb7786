/*
 * Fills the review notice from the user data and the deployment settings whenever it is entered;
 * nothing here sends a request or changes the account. The amount named in both hints is the
 * current threshold, formatted once and shared.
 */
#include "game/rewards/RedPackageView4.h"

#include "game/server/MonkeyTools.h"
#include "game/server/MonkeyUserData.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"
#include "platform/Services.h"
#include "platform/settings/Settings.h"

std::string RedPackageView4::SupportEmail() {
    const platform::Settings* settings = platform::Services::Current().settings;
    return settings ? settings->supportEmail : std::string();
}

void RedPackageView4::OnInit() {
    BaseView::OnInit();
    for (engine::Button* leave : {closeBtn.Get(), continueBtn.Get()})
        if (leave) leave->onClick.AddListener([this] { UIPopSelf(); });
}

void RedPackageView4::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    const MonkeyUserData& user = MonkeyUserData::Instance();
    // The wallet uses a text of this name for the packet just banked; the notice has no such
    // packet to show, so the line is hidden.
    if (engine::Text* already = alreadtTxt.Get()) already->GetGameObject().SetActive(false);
    if (engine::Text* balance = balanceTxt.Get()) balance->text = user.GetTotalCashStr();
    const std::string amount = MonkeyTools::GetMoneyString(user.redrawCash, false);
    if (engine::Text* hint = hintTxt.Get())
        hint->text = GameUtil::Format(LangProxy::Shown("余额满{0}可提现"), amount);
    // The address is appended after formatting, so the translated sentence needs no placeholder
    // for it.
    if (engine::Text* hint = hintTxt2.Get())
        hint->text =
            GameUtil::Format(LangProxy::Shown("你有一笔{0}提现正在审核处理中，若账号有误请联系"), amount) +
            SupportEmail();
}

void RedPackageView4::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}
