/*
 * Ties the names used in layouts to members of the red-packet and reward components, so a layout
 * can fill fields and call methods by name. Plain components are registered in one chain. For a
 * view, the builder goes through ViewFields first, which adds the shared members and returns it
 * for the view's own fields. The strings are the contract with the layouts: a C++ member can be
 * renamed freely as long as its string stays the same.
 */
#include "game/rewards/RedPackageComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/rewards/RedPackageButton.h"
#include "game/rewards/RedPackageFlyView.h"
#include "game/rewards/RedPackageHistoryItem.h"
#include "game/rewards/RedPackageHistoryView.h"
#include "game/rewards/RedPackageView1.h"
#include "game/rewards/RedPackageView2.h"
#include "game/rewards/RedPackageView3.h"
#include "game/rewards/RedPackageView4.h"
#include "game/rewards/RedPackageView5.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/RewardView.h"

namespace {

// The template fields every view has.
template <class T>
engine::ComponentTypeBuilder<T>& ViewFields(engine::ComponentTypeBuilder<T>& type) {
    // T must offer all these members, so this helper suits the view classes but not the button,
    // the history row or the reward item.
    type.Field("nativeAdTypes", &T::nativeAdTypes)
        .Field("adParent", &T::adParent)
        .Field("mMaskBtn", &T::mMaskBtn)
        .Field("mCloseBtn", &T::mCloseBtn)
        .Method("UIPopSelf", [](T& view) { view.UIPopSelf(); });
    // Returning the same builder lets the caller chain the view's own fields straight after the
    // shared ones.
    return type;
}

}  // namespace

void RegisterRedPackageComponents(engine::ComponentRegistry& registry) {
    // RedPackageButton::Awake already adds OnClick as a listener on btn. A layout should not bind
    // the method to that same button again, or one press would run it twice.
    registry.Register<RedPackageButton>("RedPackageButton")
        .Field("txt", &RedPackageButton::txt)
        .Field("anim", &RedPackageButton::anim)
        .Field("btn", &RedPackageButton::btn)
        .Field("img1", &RedPackageButton::img1)
        .Field("img2", &RedPackageButton::img2)
        .Field("getObj", &RedPackageButton::getObj)
        .Field("attachOnStart", &RedPackageButton::attachOnStart)
        .Method("OnClick", &RedPackageButton::OnClick);

    // Kept in a local because ViewFields takes the builder by non-const reference and needs a
    // named object to bind to.
    auto open = registry.Register<RedPackageView1>("RedPackageView1");
    // OnInit already connects openRedPackageBtn to OnOpenClick, while SavaRewardClose gets no
    // listener there and is offered to layouts by name.
    ViewFields(open)
        .Field("openRedPackageBtn", &RedPackageView1::openRedPackageBtn)
        .Field("closeBtn", &RedPackageView1::closeBtn)
        .Field("root", &RedPackageView1::root)
        .Field("hintTxt", &RedPackageView1::hintTxt)
        .Method("OnOpenClick", &RedPackageView1::OnOpenClick)
        .Method("SavaRewardClose", &RedPackageView1::SavaRewardClose);

    // The method string keeps the spelling of the member, "SavaClose", and a layout must use
    // exactly that.
    auto received = registry.Register<RedPackageView2>("RedPackageView2");
    ViewFields(received)
        .Field("okBtn", &RedPackageView2::okBtn)
        .Field("closeBtn", &RedPackageView2::closeBtn)
        .Field("txt", &RedPackageView2::txt)
        .Field("hintTxt", &RedPackageView2::hintTxt)
        .Method("SavaClose", &RedPackageView2::SavaClose);

    // "alreadtTxt" is likewise matched as spelled, here and in RedPackageView4, so correcting it
    // means changing the layouts too.
    auto wallet = registry.Register<RedPackageView3>("RedPackageView3");
    ViewFields(wallet)
        .Field("continueBtn", &RedPackageView3::continueBtn)
        .Field("withdrawBtn", &RedPackageView3::withdrawBtn)
        .Field("closeBtn", &RedPackageView3::closeBtn)
        .Field("historyBtn", &RedPackageView3::historyBtn)
        .Field("alreadtTxt", &RedPackageView3::alreadtTxt)
        .Field("balanceTxt", &RedPackageView3::balanceTxt)
        .Field("drawingHint", &RedPackageView3::drawingHint)
        .Field("noColor", &RedPackageView3::noColor)
        .Method("OnWithdrawClick", &RedPackageView3::OnWithdrawClick)
        .Method("OnHistoryClick", &RedPackageView3::OnHistoryClick);

    // No method of its own is registered, so UIPopSelf from ViewFields is the one a layout can
    // call by name on this view.
    auto review = registry.Register<RedPackageView4>("RedPackageView4");
    ViewFields(review)
        .Field("continueBtn", &RedPackageView4::continueBtn)
        .Field("closeBtn", &RedPackageView4::closeBtn)
        .Field("alreadtTxt", &RedPackageView4::alreadtTxt)
        .Field("balanceTxt", &RedPackageView4::balanceTxt)
        .Field("hintTxt", &RedPackageView4::hintTxt)
        .Field("hintTxt2", &RedPackageView4::hintTxt2);

    // "OnClick" is also registered for RedPackageButton; each entry belongs to its own type's
    // builder.
    auto form = registry.Register<RedPackageView5>("RedPackageView5");
    ViewFields(form)
        .Field("continueBtn", &RedPackageView5::continueBtn)
        .Field("closeBtn", &RedPackageView5::closeBtn)
        .Field("zfbIF", &RedPackageView5::zfbIF)
        .Field("contactIF", &RedPackageView5::contactIF)
        .Field("nameIF", &RedPackageView5::nameIF)
        .Field("hintTxt", &RedPackageView5::hintTxt)
        .Method("OnClick", &RedPackageView5::OnClick);

    // The flight times are compile-time constants of the class, so a layout can set the flying
    // object but not its speed.
    auto fly = registry.Register<RedPackageFlyView>("RedPackageFlyView");
    ViewFields(fly).Field("rootObj", &RedPackageFlyView::rootObj);

    auto history = registry.Register<RedPackageHistoryView>("RedPackageHistoryView");
    ViewFields(history)
        .Field("scrollRect", &RedPackageHistoryView::scrollRect)
        .Field("listItemTemp", &RedPackageHistoryView::listItemTemp)
        .Field("closeBtn", &RedPackageHistoryView::closeBtn)
        .Field("bgBtn", &RedPackageHistoryView::bgBtn);

    // RedPackageHistoryView looks for this component on the root of each row it creates. A row
    // template without it still takes up space in the list, but its texts are not filled in.
    registry.Register<RedPackageHistoryItem>("RedPackageHistoryItem")
        .Field("orderTxt", &RedPackageHistoryItem::orderTxt)
        .Field("dateTxt", &RedPackageHistoryItem::dateTxt)
        .Field("valueTxt", &RedPackageHistoryItem::valueTxt);

    registry.Register<RewardItem>("RewardItem")
        .Field("icon", &RewardItem::icon)
        .Field("amount", &RewardItem::amount);
    auto reward = registry.Register<RewardView>("RewardView");
    ViewFields(reward)
        .Field("okBtn", &RewardView::okBtn)
        .Field("oneItemPool", &RewardView::oneItemPool)
        .Field("multiRoot", &RewardView::multiRoot)
        .Field("itemTemplate", &RewardView::itemTemplate);
}
