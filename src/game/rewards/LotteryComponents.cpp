/*
 * Ties the names used in layouts to the members of the prize wheels' components.
 * RegisterLotteryComponents only fills the registry it is given and creates no component itself.
 * The quoted names are what a layout refers to, so a member can be renamed freely in C++ as long
 * as its string stays the same.
 */
#include "game/rewards/LotteryComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/rewards/LotteryLight.h"
#include "game/rewards/LotteryView.h"
#include "game/rewards/LuckyRoll.h"
#include "game/rewards/RandomAwardPlane.h"

void RegisterLotteryComponents(engine::ComponentRegistry& registry) {
    registry.Register<LuckyRoll>("LuckyRoll")
        .Field("text", &LuckyRoll::text)
        .Field("buts", &LuckyRoll::buts)
        .Field("ReturnButton", &LuckyRoll::ReturnButton)
        .Field("RandomAwardPlane", &LuckyRoll::RandomAwardPlane)
        .Method("SetRot", &LuckyRoll::SetRot)
        .Method("UpdataButs", &LuckyRoll::UpdataButs);

    registry.Register<RandomAwardPlane>("RandomAwardPlane")
        .Field("Totip_text", &RandomAwardPlane::Totip_text)
        .Field("icon", &RandomAwardPlane::icon)
        .Field("Icons", &RandomAwardPlane::Icons)
        .Field("GetAward_but", &RandomAwardPlane::GetAward_but)
        .Field("Tili_prf", &RandomAwardPlane::Tili_prf)
        .Field("cavas", &RandomAwardPlane::cavas);

    // Switch is offered to layouts as a method too, besides the animation event that LotteryLight
    // listens for.
    registry.Register<LotteryLight>("LotteryLight")
        .Field("isOn", &LotteryLight::isOn)
        .Field("objOn", &LotteryLight::objOn)
        .Field("objOff", &LotteryLight::objOff)
        .Method("Switch", &LotteryLight::Switch);
    // These two classes are empty, so there are no fields or methods to tie; the names alone have
    // to be known.
    registry.Register<RandomSelectGift>("RandomSelectGift");
    registry.Register<LotteryDialogItem>("LotteryDialogItem");

    registry.Register<LotteryItem>("LotteryItem")
        .Field("icon", &LotteryItem::icon)
        .Field("valueTxt", &LotteryItem::valueTxt)
        .Field("coinSprite", &LotteryItem::coinSprite)
        .Field("vitSprite", &LotteryItem::vitSprite)
        .Field("bfqSprite", &LotteryItem::bfqSprite)
        .Field("bgSprite", &LotteryItem::bgSprite)
        .Field("redPackSprite", &LotteryItem::redPackSprite)
        .Field("unknownRedPackSprite", &LotteryItem::unknownRedPackSprite);

    // The order of "items" in the layout matters: LotteryView pairs item i with row i of its prize
    // table, and the pointer's angle comes from that row's index. The start button's graphics are
    // not a field here, since OnInit collects them from the button's children.
    registry.Register<LotteryView>("LotteryView")
        .Field("nativeAdTypes", &LotteryView::nativeAdTypes)
        .Field("adParent", &LotteryView::adParent)
        .Field("startBtn", &LotteryView::startBtn)
        .Field("closeBtn", &LotteryView::closeBtn)
        .Field("adViewBtn", &LotteryView::adViewBtn)
        .Field("freeViewBtn", &LotteryView::freeViewBtn)
        .Field("adTxt", &LotteryView::adTxt)
        .Field("countTxt", &LotteryView::countTxt)
        .Field("arrowTf", &LotteryView::arrowTf)
        .Field("items", &LotteryView::items)
        .Field("circle", &LotteryView::circle)
        .Field("grayColor", &LotteryView::grayColor)
        .Method("UIPopSelf", [](LotteryView& view) { view.UIPopSelf(); });
}
