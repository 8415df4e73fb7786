// The view catalogue: entries are keys by identity, named after their paths, on the canvas kinds
// the screens rely on.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/ui/CutoutConfig.h"
#include "game/ui/UIType.h"

namespace {

using UI::CameraType;
using UI::UIType;

// Name is the part of the path after the last slash: View/Dialogs/ExitAffirmView gives
// ExitAffirmView, and a path without a slash is used whole. A member may be called something else,
// as RedPackageDialog with the name RedDialogView shows.
TEST(Catalogue, TheNameFollowsThePathNotTheMember) {
    struct Case {
        // A reference, because entries are told apart by address and a copy would be another
        // entry.
        const UIType& type;
        const char* name;
        CameraType camera;
    };
    const Case cases[] = {
        {UIType::RedPackageFlyView, "RedPackageFly", CameraType::Overlay},
        {UIType::RedPackageHistoryView, "RedRedrawHistoryView", CameraType::Overlay},
        {UIType::RedPackageDialog, "RedDialogView", CameraType::Overlay},
        {UIType::HomeView, "HomeView", CameraType::Normal},
        {UIType::SettingView, "SettingView", CameraType::Dialog},
        {UIType::TipView, "TipView", CameraType::Overlay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.Name, c.name) << c.type.Path;
        EXPECT_EQ(c.type.canvansConfig.cameraType, c.camera) << c.type.Path;
        EXPECT_EQ(c.type.canvansConfig.screenMatchMode, engine::ScreenMatchMode::Expand);
        EXPECT_EQ(c.type.canvansConfig.matchWidthOrHeight, 1.0f);
    }
    EXPECT_EQ(UIType::ExitAffirmView.ToString(), "path : View/Dialogs/ExitAffirmView name : ExitAffirmView");
    EXPECT_EQ(UIType("NoSlash").Name, "NoSlash");
}

TEST(Catalogue, EntriesWithTheSamePathAreStillTwoKeys) {
    const UIType first{"View/Same/Path"};
    const UIType second{"View/Same/Path"};
    // The map is keyed by address, so equal paths and names still give two elements. Comparing
    // keys by path would merge them.
    std::map<const UIType*, int> byEntry{{&first, 1}, {&second, 2}};
    EXPECT_EQ(byEntry.size(), 2u);
    EXPECT_EQ(first.Name, second.Name);
    // Without a canvas configuration: a full screen matched by width.
    EXPECT_EQ(first.canvansConfig.cameraType, CameraType::Normal);
    EXPECT_EQ(first.canvansConfig.screenMatchMode, engine::ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(first.canvansConfig.matchWidthOrHeight, 0.0f);
}

TEST(Catalogue, CutoutConfigurationsDefaultToTheLightColourWithoutImage) {
    EXPECT_EQ(UIType::HomeView.cutoutConfig.imgCutout, "");
    // Packed puts red in the highest byte and alpha in the lowest. 0xF6 is 246, and 246 / 255
    // gives the 0.965 in the text form below.
    EXPECT_EQ(UIType::HomeView.cutoutConfig.colorForCutout.Packed(), 0xF6F6F6FFu);
    EXPECT_EQ(UI::CutoutConfig::BLACK_CUTOUTCONFIG.colorForCutout.Packed(), 0x474B4FFFu);
    EXPECT_EQ(UI::CutoutConfig::SHOP_CUTOUTCONFIG.ToString(),
              "imgCutout:title-shop,colorForCutout:RGBA(0.965, 0.965, 0.965, 1.000)");
    UI::CutoutConfig custom;
    // SetColor returns the object it was called on, so calls can be chained.
    EXPECT_EQ(&custom.SetColor(UI::CutoutConfig::grayClolor), &custom);
    EXPECT_EQ(custom.colorForCutout.Packed(), 0x474B4FFFu);
}

}  // namespace
