#pragma once
// One entry of the view catalogue: where a view's template lies among the resources and which
// canvas it is drawn on. Code names views only through the catalogue's members below, never by
// string. Entries are compared by identity (there is exactly one object per entry and no value
// equality), so two entries with the same path are still two keys.
//
//   ContextManager::Instance().Push(std::make_shared<SettingContext>(), true);  // UIType::SettingView
//   if (&context->ViewType == &UIType::BattleWinView) ...
//
// The members are made during static initialisation of UIType.cpp and never change; do not read
// them from other static initialisers.
#include <optional>
#include <string>

#include "game/ui/CanvansConfig.h"
#include "game/ui/CutoutConfig.h"

namespace UI {

class UIType {
public:
    // A missing canvas configuration is (Normal, match width or height, 0); a missing cutout
    // configuration a new one with no image and CutoutConfig::normalColor.
    explicit UIType(std::string path, std::optional<CanvansConfig> canvansConfig = std::nullopt,
                    std::optional<CutoutConfig> cutoutConfig = std::nullopt);
    UIType(const UIType&) = delete;
    UIType& operator=(const UIType&) = delete;

    // "path : {0} name : {1}".
    std::string ToString() const;

    const std::string Path;  // resource path of the template, "View/Dialogs/TipView"
    const std::string Name;  // the part of Path after its last "/": the view object's name
    const CanvansConfig canvansConfig;
    const CutoutConfig cutoutConfig;

    // ---- the catalogue --------------------------------------------------------------------
    static const UIType HomeView;
    static const UIType SceneLoadingView;
    static const UIType SettingView;
    static const UIType HelpView;
    static const UIType PauseView;
    static const UIType TipView;
    static const UIType DialogView;
    static const UIType ExitAffirmView;
    static const UIType RewardView;
    static const UIType LoginRewardView;
    static const UIType LotteryView;
    static const UIType RedPackageFlyView;
    static const UIType RedPackageView1;
    static const UIType RedPackageView2;
    static const UIType RedPackageView3;
    static const UIType RedPackageView4;
    static const UIType RedPackageView5;
    static const UIType RedPackageDialog;
    static const UIType RedPackageHistoryView;
    static const UIType BattleMainView;
    static const UIType BattleGameView;
    static const UIType BattleHistoryView;
    static const UIType BattleNotifyView;
    static const UIType BattleWinView;
    static const UIType BattleFailedView;
};

}  // namespace UI
