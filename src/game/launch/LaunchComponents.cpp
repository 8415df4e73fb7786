/*
 * Binds text names to the launch component types, and to the member pointers of the fields and
 * methods that layouts may use. Each chain starts with one type and adds its members to that
 * entry. The names are plain strings, so the compiler cannot notice when one no longer matches a
 * layout.
 */
#include "game/launch/LaunchComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/launch/GlobalGameManager.h"
#include "game/launch/HomeView.h"
#include "game/launch/LaunchView.h"
#include "game/launch/SceneLoadingView.h"
#include "game/launch/SceneMgr.h"
#include "game/launch/ThirdInit.h"
#include "game/rewards/RedPackageButton.h"

void RegisterLaunchComponents(engine::ComponentRegistry& registry) {
    // A repeated OnAdClose is harmless, because Init returns early once _isInit is set.
    registry.Register<ThirdInit>("ThirdInit").Method("OnAdClose", &ThirdInit::OnAdClose);
    // curProgress is left out: it is running state that starts at 0, not a layout reference.
    registry.Register<LaunchView>("LaunchView")
        .Field("contextTxt", &LaunchView::contextTxt)
        .Field("progressTxt", &LaunchView::progressTxt)
        .Field("progressBar", &LaunchView::progressBar);
    // hintTexts is not bound here because the view reads it when first initialised, while
    // hintIcons comes from the layout.
    registry.Register<SceneLoadingView>("SceneLoadingView")
        .Field("nativeAdTypes", &SceneLoadingView::nativeAdTypes)
        .Field("adParent", &SceneLoadingView::adParent)
        .Field("mMaskBtn", &SceneLoadingView::mMaskBtn)
        .Field("mCloseBtn", &SceneLoadingView::mCloseBtn)
        .Field("hintIcons", &SceneLoadingView::hintIcons)
        .Field("hintIcon", &SceneLoadingView::hintIcon)
        .Field("hintTxt", &SceneLoadingView::hintTxt)
        .Field("process", &SceneLoadingView::process);
    registry.Register<HomeView>("HomeView")
        .Field("nativeAdTypes", &HomeView::nativeAdTypes)
        .Field("adParent", &HomeView::adParent)
        .Field("btnStart", &HomeView::btnStart)
        .Field("btnSetting", &HomeView::btnSetting)
        .Field("btnHelp", &HomeView::btnHelp)
        .Field("redPackageButton", &HomeView::redPackageButton)
        .Method("OnStartClick", &HomeView::OnStartClick)
        .Method("OnSettingClick", &HomeView::OnSettingClick)
        .Method("OnHelpClick", &HomeView::OnHelpClick);
    // No fields to fill: Instance() adopts a SceneMgr already placed in a loaded scene, or else
    // creates one.
    registry.Register<SceneMgr>("SceneMgr");
    registry.Register<GlobalGameManager>("GlobalGameManager");
}
