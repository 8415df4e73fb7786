/*
 * Collects the payee details, checks them and sends the cash-out request. OnEnter prefills the
 * three fields from the user data; OnClick requires a name and an account, then either opens a
 * confirmation dialog or goes straight to SendRedrawMsg. Both dialogs are given that same method
 * as their action, so the request leaves from one place.
 */
#include "game/rewards/RedPackageView5.h"

#include "game/server/BlockManager.h"
#include "game/server/MonkeyTools.h"
#include "game/server/MonkeyUserData.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {
constexpr float TIP_SECONDS = 2.0f;

// An unbound field reads as empty, so a layout without the name or account field stops at the tip
// in OnClick.
std::string TextOf(const engine::Ref<engine::InputField>& field) {
    const engine::InputField* input = field.Get();
    return input ? input->GetText() : std::string();
}
}  // namespace

void RedPackageView5::OnInit() {
    BaseView::OnInit();
    if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener([this] { UIPopSelf(); });
    if (engine::Button* next = continueBtn.Get()) next->onClick.AddListener([this] { OnClick(); });
}

void RedPackageView5::SetInputText(engine::InputField* field, const std::string& saved) {
    if (!field) return;
    field->SetTextWithoutNotify(saved);
    // Assigned in both directions because the view can be entered again: a field that was editable
    // on the first visit is locked once its value has been saved.
    field->readOnly = !saved.empty();
}

void RedPackageView5::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    const MonkeyUserData& user = MonkeyUserData::Instance();
    SetInputText(zfbIF.Get(), user.alipay);
    SetInputText(contactIF.Get(), user.phoneNumber);
    SetInputText(nameIF.Get(), user.name);
    if (engine::Text* hint = hintTxt.Get())
        hint->text = GameUtil::Format(LangProxy::Shown("恭喜提现{0}"),
                                      MonkeyTools::GetMoneyString(user.redrawCash, false));
}

void RedPackageView5::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
}

void RedPackageView5::OnClick() {
    // Name and account are required and checked in that order, one tip per press. The phone number
    // is not checked and may go out empty.
    if (TextOf(nameIF).empty()) {
        UI::ContextManager::PushTip("请输入姓名", TIP_SECONDS);
        return;
    }
    if (TextOf(zfbIF).empty()) {
        UI::ContextManager::PushTip("请输入支付宝账号", TIP_SECONDS);
        return;
    }
    const MonkeyUserData& user = MonkeyUserData::Instance();
    // The saved details pick the branch, not the typed ones. Without a saved account the dialog
    // warns about the account; with an account but no saved name it warns about the name. With
    // both saved, nothing new is bound and the request goes out at once.
    if (user.alipay.empty()) {
        UI::DialogContext::PushDialog("提示",
                                      "一台手机只可绑定一个支付宝账号，绑定之后不可更改，请确认是否正确。",
                                      Action<>(this, &RedPackageView5::SendRedrawMsg), {}, false);
    } else if (!user.name.empty()) {
        SendRedrawMsg();
    } else {
        UI::DialogContext::PushDialog("提示", "提现账号姓名绑定后不可更改，请确认是否正确。",
                                      Action<>(this, &RedPackageView5::SendRedrawMsg), {}, false);
    }
}

void RedPackageView5::SendRedrawMsg() {
    // The fields are read before the pop, which ends any edit and hides the form.
    const std::string account = TextOf(zfbIF);
    const std::string phone = TextOf(contactIF);
    const std::string name = TextOf(nameIF);
    UIPopSelf();
    BlockManager::inst().PerformRedraw(account, phone, name);
    UI::ContextManager::PushTip("提现成功,正在审核中", TIP_SECONDS);
}
