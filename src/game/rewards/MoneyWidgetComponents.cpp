/*
 * Describes the money and gold widgets to the component registry, so that layouts can create them
 * by name, fill their fields and call their methods. Two templates cover the label widgets with
 * the same members; HongBaoPlane is described by itself.
 */
#include "game/rewards/MoneyWidgetComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/AddMoneyGoldText.h"
#include "game/rewards/AddMoneyText.h"
#include "game/rewards/GoldSet.h"
#include "game/rewards/HongBaoPlane.h"
#include "game/rewards/MoneySet.h"
#include "game/rewards/SetRedPackageButtonAndText.h"

namespace {

// T must have all these members accessible under the same names, or the registration does not
// compile.
template <class T>
void CountingLabelFields(engine::ComponentTypeBuilder<T> type) {
    type.Field("text", &T::text)
        .Field("startString", &T::startString)
        .Field("endString", &T::endString)
        .Method("Refresh", &T::Refresh);
}

template <class T>
void LabelFields(engine::ComponentTypeBuilder<T> type) {
    type.Field("text", &T::text).Method("Refresh", &T::Refresh);
}

}  // namespace

void RegisterMoneyWidgetComponents(engine::ComponentRegistry& registry) {
    // The strings here are the names that layout files use, so renaming one breaks the layouts
    // that refer to it.
    CountingLabelFields(registry.Register<MoneySet>("MoneySet"));
    CountingLabelFields(registry.Register<GoldSet>("GoldSet"));
    LabelFields(registry.Register<AddMoneyGoldText>("AddMoneyGoldText"));
    LabelFields(registry.Register<AddMoneyText>("AddMoneyText"));
    LabelFields(registry.Register<SetRedPackageButtonAndText>("SetRedPackageButtonAndText"));
    registry.Register<HongBaoPlane>("HongBaoPlane")
        .Field("_button", &HongBaoPlane::_button)
        .Field("HB_prf", &HongBaoPlane::HB_prf)
        .Field("cavas", &HongBaoPlane::cavas)
        .Method("SetData", &HongBaoPlane::SetData)
        .Method("Click", &HongBaoPlane::Click);
}
