/*
 * Binds the native-ad component types and their fields to the names that layout files use.
 */
#include "game/ads/AdComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ads/UGUINativeAdRoot.h"
#include "game/ads/UGUINativeAdUI.h"

void RegisterAdComponents(engine::ComponentRegistry& registry) {
    // Each string is the key looked up in a layout, so renaming a C++ member is harmless while
    // changing a string breaks existing layouts. The enum field also needs its table of text
    // names: a new NativeAdType value cannot be named in a layout until it is added there.
    registry.Register<UGUINativeAdUI>("UGUINativeAdUI")
        .Field("adbgRoot", &UGUINativeAdUI::adbgRoot)
        .Field("unReadyView", &UGUINativeAdUI::unReadyView)
        .Field("bg", &UGUINativeAdUI::bg)
        .Field("root", &UGUINativeAdUI::root)
        .Field("icon", &UGUINativeAdUI::icon)
        .Field("btn", &UGUINativeAdUI::btn)
        .Field("desc", &UGUINativeAdUI::desc)
        .Field("title", &UGUINativeAdUI::title)
        .Field("img", &UGUINativeAdUI::img)
        .Field("btnBgColor", &UGUINativeAdUI::btnBgColor)
        .Field("titleColor", &UGUINativeAdUI::titleColor)
        .Field("descTextColor", &UGUINativeAdUI::descTextColor)
        .Field("imgBgColor", &UGUINativeAdUI::imgBgColor)
        .Field("bgColor", &UGUINativeAdUI::bgColor)
        .Field("nativeAdType", &UGUINativeAdUI::nativeAdType,
               {{"None", NativeAdType::None},
                {"Banner", NativeAdType::Banner},
                {"LevelComplete", NativeAdType::LevelComplete}})
        .Field("isExitAd", &UGUINativeAdUI::isExitAd)
        .Field("isFreeHint", &UGUINativeAdUI::isFreeHint)
        .Field("rootPos", &UGUINativeAdUI::rootPos);
    // Registered by name alone, with no fields for a layout to set.
    registry.Register<UGUINativeAdRoot>("UGUINativeAdRoot");
}
