/*
 * Ties the type, field and method names a layout may use to the members of the five award
 * behaviours.
 */
#include "game/rewards/AwardComponents.h"

#include "engine/animation/Animator.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/rewards/AwardListPlane.h"
#include "game/rewards/AwardMgr.h"
#include "game/rewards/AwardSlider.h"
#include "game/rewards/BgLIstGrid.h"
#include "game/rewards/SwitchBg.h"

void RegisterAwardComponents(engine::ComponentRegistry& registry) {
    // The dictionaries and the upgrade system are not listed, because AwardMgr fills them itself
    // in InitAward.
    registry.Register<AwardMgr>("AwardMgr")
        .Field("awardSlider", &AwardMgr::awardSlider)
        .Field("bg_image", &AwardMgr::bg_image)
        .Field("totip_image", &AwardMgr::totip_image)
        .Field("_transform", &AwardMgr::_transform)
        .Field("toggle", &AwardMgr::toggle)
        .Method("PassUpdata", &AwardMgr::PassUpdata)
        .Method("unlockBgAward", &AwardMgr::unlockBgAward)
        .Method("unlockBfqAward", &AwardMgr::unlockBfqAward);
    registry.Register<AwardSlider>("AwardSlider")
        .Field("Totip_text", &AwardSlider::Totip_text)
        .Field("slider", &AwardSlider::slider)
        .Field("NextAwardsign", &AwardSlider::NextAwardsign);
    registry.Register<SwitchBg>("SwitchBg")
        .Field("image", &SwitchBg::image)
        .Field("animator", &SwitchBg::animator);
    // The templates and cell lists stay out, since Start and the cell building fill them at run
    // time. AwardUpdataIfShown takes the state a toggle reports, while AwardUpdata refreshes
    // whatever the state.
    registry.Register<AwardListPlane>("AwardListPlane")
        .Field("BgPlane", &AwardListPlane::BgPlane)
        .Field("BFQPlane", &AwardListPlane::BFQPlane)
        .Method("AwardUpdata", &AwardListPlane::AwardUpdata)
        .Method("AwardUpdataIfShown", &AwardListPlane::AwardUpdataIfShown);
    // A cell's award is not a layout field: AwardListPlane::AddCell hands it over through
    // SetListGridData once the cell has been made from its template.
    registry.Register<BgLIstGrid>("BgLIstGrid")
        .Field("rolo_image", &BgLIstGrid::rolo_image)
        .Field("Haicha", &BgLIstGrid::Haicha)
        .Field("LockColor", &BgLIstGrid::LockColor)
        .Field("isbg", &BgLIstGrid::isbg)
        .Field("inUseMark", &BgLIstGrid::inUseMark)
        .Method("OnClick", &BgLIstGrid::OnClick);
}
