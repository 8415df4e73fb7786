#pragma once
// Makes the local money and gold widgets available to layout files:
//   {"component": "MoneySet",  "text": "Path/To/Label", "startString": "", "endString": "元"}
//   {"component": "GoldSet",   "text": …, "startString": …, "endString": …}
//   {"component": "AddMoneyGoldText", "text": …}   {"component": "AddMoneyText", "text": …}
//   {"component": "SetRedPackageButtonAndText", "text": …}
//   {"component": "HongBaoPlane", "_button": "Card/Claim", "HB_prf": "Quiz/Prefabs/Note",
//    "cavas": "CoinLayer"}
// "text" may be left out: the label on the same object is used. Methods for event fields:
// every widget's "Refresh"; HongBaoPlane's "SetData" (int) and "Click".
// The boot calls it once, before the first layout is instantiated.
namespace engine {
class ComponentRegistry;
}

void RegisterMoneyWidgetComponents(engine::ComponentRegistry& registry);
