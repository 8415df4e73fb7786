/*
 * Builds the fixed set of catalogue entries that the view stack uses as keys. Each entry ties a
 * template path to a canvas configuration; the constructor derives the object name from the path
 * and fills in whatever configuration is left out. UIManager loads by Path, names the object by
 * Name and reads the configurations when it refreshes the view's canvas.
 */
#include "game/ui/UIType.h"

#include <fmt/format.h>

namespace UI {

namespace {

// "View/Dialogs/TipView" gives "TipView". A path without a slash is its own name, and one ending
// in a slash gives an empty name.
std::string NameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr CanvansConfig DEFAULT_CANVANS_CONFIG{CameraType::Normal,
                                               engine::ScreenMatchMode::MatchWidthOrHeight, 0.0f};

}  // namespace

// Name is computed from the member Path, not from the parameter, which has been moved from by
// then. This relies on Path being declared before Name in the class, as members are initialised in
// declaration order.
UIType::UIType(std::string path, std::optional<CanvansConfig> canvans, std::optional<CutoutConfig> cutout)
    : Path(std::move(path)),
      Name(NameOfPath(Path)),
      canvansConfig(canvans.value_or(DEFAULT_CANVANS_CONFIG)),
      cutoutConfig(cutout ? std::move(*cutout) : CutoutConfig("", CutoutConfig::normalColor)) {}

std::string UIType::ToString() const {
    return fmt::format("path : {} name : {}", Path, Name);
}

// Defined in catalogue order in this one file, so their initialisation order is fixed.
const UIType UIType::HomeView{"View/HomeView", CanvansConfig::NORMAL_CANVANS_CONFIG};
// The path string is the only link to the template, and nothing checks it here: a wrong one shows
// up at the first fetch, when GetSingleUI logs an error and hands over null.
const UIType UIType::SceneLoadingView{"View/SceneLoadingView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::SettingView{"View/Dialogs/SettingView", CanvansConfig::DIALOG_CANVANS_CONFIG};
const UIType UIType::HelpView{"View/Dialogs/HelpView", CanvansConfig::DIALOG_CANVANS_CONFIG};
const UIType UIType::PauseView{"View/Dialogs/PauseView", CanvansConfig::DIALOG_CANVANS_CONFIG};
const UIType UIType::TipView{"View/Dialogs/TipView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::DialogView{"View/Dialogs/DialogView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::ExitAffirmView{"View/Dialogs/ExitAffirmView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::RewardView{"View/Dialogs/RewardView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::LoginRewardView{"View/Dialogs/LoginRewardView", CanvansConfig::DIALOG_CANVANS_CONFIG};
const UIType UIType::LotteryView{"View/LotteryView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
// The object's name comes from the path, so this view is called "RedPackageFly", without the
// "View" of the member's name.
const UIType UIType::RedPackageFlyView{"View/RedPackage/RedPackageFly",
                                       CanvansConfig::OVERLAY_CANVANS_CONFIG};
// The five numbered views are separate keys, so each has its own cached template and can be live
// beside the others.
const UIType UIType::RedPackageView1{"View/RedPackage/RedPackageView1",
                                     CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::RedPackageView2{"View/RedPackage/RedPackageView2",
                                     CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::RedPackageView3{"View/RedPackage/RedPackageView3",
                                     CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::RedPackageView4{"View/RedPackage/RedPackageView4",
                                     CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::RedPackageView5{"View/RedPackage/RedPackageView5",
                                     CanvansConfig::OVERLAY_CANVANS_CONFIG};
// Here too the names differ: the object is called "RedDialogView", and the history view below
// "RedRedrawHistoryView". Searches by object name must use those.
const UIType UIType::RedPackageDialog{"View/RedPackage/RedDialogView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::RedPackageHistoryView{"View/RedPackage/RedRedrawHistoryView",
                                           CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::BattleMainView{"View/Battle/BattleMainView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::BattleGameView{"View/Battle/BattleGameView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::BattleHistoryView{"View/Battle/BattleHistoryView",
                                       CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::BattleNotifyView{"View/Battle/BattleNotifyView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::BattleWinView{"View/Battle/BattleWinView", CanvansConfig::OVERLAY_CANVANS_CONFIG};
const UIType UIType::BattleFailedView{"View/Battle/BattleFailedView", CanvansConfig::OVERLAY_CANVANS_CONFIG};

}  // namespace UI
