/*
 * Tells the component registry the names under which layout files can use the battle screens and
 * rows and fill their fields. Each Register call gives a builder for one type, and the chained
 * Field calls pair a text name with a member pointer. The three screens first pass through
 * ViewFields for the fields they have in common; the rows and the button are registered directly.
 */
#include "game/battle/BattleComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/battle/BattleGameView.h"
#include "game/battle/BattleHistoryView.h"
#include "game/battle/BattleMainView.h"
#include "game/battle/BattleRows.h"
#include "game/battle/RedBattleButton.h"

namespace {

// The member pointers are taken through T, so a view type handed in here must have all four fields
// and a UIPopSelf, its own or inherited, or the build fails.
template <class T>
void ViewFields(engine::ComponentTypeBuilder<T>& type) {
    // The names are plain strings, separate from the members they stand for: renaming a member in
    // C++ leaves the layout name as it is, while changing a string here also changes what layouts
    // must write.
    type.Field("nativeAdTypes", &T::nativeAdTypes)
        .Field("adParent", &T::adParent)
        .Field("mMaskBtn", &T::mMaskBtn)
        .Field("mCloseBtn", &T::mCloseBtn)
        .Method("UIPopSelf", [](T& view) { view.UIPopSelf(); });
}

}  // namespace

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
    // The builder is kept in a variable because ViewFields takes it by non-const reference, to
    // which a temporary cannot bind.
    auto main = registry.Register<BattleMainView>("BattleMainView");
    ViewFields(main);
    main.Field("battleItemTemplate", &BattleMainView::battleItemTemplate)
        .Field("revengeItemTemplate", &BattleMainView::revengeItemTemplate)
        .Field("battleGroup", &BattleMainView::battleGroup)
        .Field("historyGroup", &BattleMainView::historyGroup)
        .Field("btnAddCntTitle", &BattleMainView::btnAddCntTitle)
        .Field("btnChange", &BattleMainView::btnChange)
        .Field("btnAddCnt", &BattleMainView::btnAddCnt)
        .Field("btnHistory", &BattleMainView::btnHistory)
        .Field("tgBattle", &BattleMainView::tgBattle)
        .Field("tgRevenge", &BattleMainView::tgRevenge)
        .Field("battleList", &BattleMainView::battleList)
        .Field("recordList", &BattleMainView::recordList)
        .Field("battleCnt", &BattleMainView::battleCnt)
        .Field("historyTxt", &BattleMainView::historyTxt)
        .Field("addTimeTxt", &BattleMainView::addTimeTxt);

    auto game = registry.Register<BattleGameView>("BattleGameView");
    ViewFields(game);
    game.Field("nameLeft", &BattleGameView::nameLeft)
        .Field("nameRight", &BattleGameView::nameRight)
        .Field("btnPause", &BattleGameView::btnPause)
        .Field("leftImg", &BattleGameView::leftImg)
        .Field("rightImg", &BattleGameView::rightImg)
        .Field("cursor", &BattleGameView::cursor)
        .Field("avatarRight", &BattleGameView::avatarRight);

    auto history = registry.Register<BattleHistoryView>("BattleHistoryView");
    ViewFields(history);
    history.Field("historyTxt", &BattleHistoryView::historyTxt)
        .Field("historyItemTemplate", &BattleHistoryView::historyItemTemplate)
        .Field("recordList", &BattleHistoryView::recordList);

    // The rows skip ViewFields and register only fields of their own.
    registry.Register<BattleItem>("BattleItem")
        .Field("txtMoney", &BattleItem::txtMoney)
        .Field("txtName", &BattleItem::txtName)
        .Field("txtBtnBattle", &BattleItem::txtBtnBattle)
        .Field("btnBattle", &BattleItem::btnBattle)
        .Field("avatar", &BattleItem::avatar);
    registry.Register<RevengeItem>("RevengeItem")
        .Field("txtMoney", &RevengeItem::txtMoney)
        .Field("txtName", &RevengeItem::txtName)
        .Field("txtTime", &RevengeItem::txtTime)
        .Field("txtBtnBattle", &RevengeItem::txtBtnBattle)
        .Field("btnBattle", &RevengeItem::btnBattle)
        .Field("avatar", &RevengeItem::avatar);
    // Unlike the two rows above, this one registers no button and no button label.
    registry.Register<HistoryItem>("HistoryItem")
        .Field("txtMoney", &HistoryItem::txtMoney)
        .Field("txtName", &HistoryItem::txtName)
        .Field("txtTime", &HistoryItem::txtTime)
        .Field("avatar", &HistoryItem::avatar);

    registry.Register<RedBattleButton>("RedBattleButton").Field("btn", &RedBattleButton::btn);
}
