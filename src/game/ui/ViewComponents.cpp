/*
 * Binds the names used in layout files to component types, their fields and their callable
 * methods. RegisterViewComponents runs three groups in turn: views, settings and widgets. The
 * views and SettingView first take the shared fields from BaseViewFields and then add their own.
 * The strings are the contract with the layouts: a C++ member can be renamed freely if its string
 * stays, while changing a string means changing the layouts that use it.
 */
#include "game/ui/ViewComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/AutoToggle.h"
#include "game/ui/BaseAutoLayer.h"
#include "game/ui/DialogView.h"
#include "game/ui/HelpView.h"
#include "game/ui/NoticeTip.h"
#include "game/ui/PauseView.h"
#include "game/ui/SafeArea.h"
#include "game/ui/SettingView.h"
#include "game/ui/TipView.h"

namespace UI {

namespace {

// The template fields every view has.
template <class T>
void BaseViewFields(engine::ComponentTypeBuilder<T>& type) {
    // Takes the builder by reference, so these fields join the same registration that the caller
    // goes on to extend. A field added here becomes available to every view registered through
    // this helper.
    type.Field("nativeAdTypes", &T::nativeAdTypes)
        .Field("adParent", &T::adParent)
        .Field("mMaskBtn", &T::mMaskBtn)
        .Field("mCloseBtn", &T::mCloseBtn)
        .Method("UIPopSelf", [](T& view) { view.UIPopSelf(); });
}

void RegisterViews(engine::ComponentRegistry& registry) {
    // Kept in a variable because the builder is needed twice, first for the shared fields and then
    // for the view's own. The tip's showTime and isStart are left out: they are running state, not
    // something a layout sets.
    auto tip = registry.Register<TipView>("TipView");
    BaseViewFields(tip);
    tip.Field("contextTxt", &TipView::contextTxt)
        .Field("canvasGroup", &TipView::canvasGroup)
        .Field("panel", &TipView::panel)
        .Field("fitter", &TipView::fitter);

    auto dialog = registry.Register<DialogView>("DialogView");
    BaseViewFields(dialog);
    dialog.Field("btnOk", &DialogView::btnOk)
        .Field("btnCenter", &DialogView::btnCenter)
        .Field("btnClose", &DialogView::btnClose)
        .Field("txtTitle", &DialogView::txtTitle)
        .Field("txtContent", &DialogView::txtContent)
        .Field("txtOk", &DialogView::txtOk)
        .Field("txtCenter", &DialogView::txtCenter);

    auto help = registry.Register<HelpView>("HelpView");
    BaseViewFields(help);
    // SwitchPage is registered as a method, so a layout can refer to it by name, just as it can to
    // UIPopSelf.
    help.Field("toggles", &HelpView::toggles)
        .Field("targets", &HelpView::targets)
        .Field("left", &HelpView::left)
        .Field("right", &HelpView::right)
        .Method("SwitchPage", &HelpView::SwitchPage);

    auto pause = registry.Register<PauseView>("PauseView");
    BaseViewFields(pause);
    pause.Field("btnContinue", &PauseView::btnContinue)
        .Field("btnRestart", &PauseView::btnRestart)
        .Method("OnContinueClick", &PauseView::OnContinueClick)
        .Method("OnRestartClick", &PauseView::OnRestartClick);
}

void RegisterSettings(engine::ComponentRegistry& registry) {
    auto setting = registry.Register<SettingView>("SettingView");
    BaseViewFields(setting);
    setting.Field("avatarToggleGroup", &SettingView::avatarToggleGroup)
        .Field("soundSlider", &SettingView::soundSlider)
        .Field("musicSlider", &SettingView::musicSlider)
        .Field("closeBtn", &SettingView::closeBtn);
    // The type field comes with a table from words to enum values, so a layout writes "music" and
    // not a number. A new Kind needs a line here before layouts can name it.
    registry.Register<AutoToggle>("AutoToggle")
        .Field("btn", &AutoToggle::btn)
        .Field("openGo", &AutoToggle::openGo)
        .Field("closeGo", &AutoToggle::closeGo)
        .Field("type", &AutoToggle::type,
               {{"sound", AutoToggle::Kind::Sound},
                {"music", AutoToggle::Kind::Music},
                {"vibration", AutoToggle::Kind::Vibration},
                {"push", AutoToggle::Kind::Push}})
        .Method("OnClick", &AutoToggle::OnClick);
}

void RegisterWidgets(engine::ComponentRegistry& registry) {
    registry.Register<NoticeTip>("NoticeTip")
        .Field("root", &NoticeTip::root)
        .Field("line", &NoticeTip::lineTemplate)
        .Field("parent", &NoticeTip::parent)
        .Method("Hide", &NoticeTip::Hide);

    registry.Register<AnimatedButton>("AnimatedButton")
        .Field("needAd", &AnimatedButton::needAd)
        .Field("广告类型", &AnimatedButton::广告类型,
               {{"插屏", AdButtonType::插屏}, {"激励视频", AdButtonType::激励视频}})
        .Field("intType", &AnimatedButton::intType,
               {{"Type1", AdConfig::IntType::Type1},
                {"Type2", AdConfig::IntType::Type2},
                {"Type3", AdConfig::IntType::Type3}})
        .Field("source", &AnimatedButton::source)
        .Field("interactable", &AnimatedButton::interactable)
        .Field("onClick", &AnimatedButton::m_onClick)
        .Field("animator", &AnimatedButton::animator)
        .Method("Press", &AnimatedButton::Press);

    // These two have no fields or methods to offer; registering the type name is enough for a
    // layout to attach them.
    registry.Register<SafeArea>("SafeArea");
    registry.Register<CanvasLayer>("CanvasLayer");
}

}  // namespace

void RegisterViewComponents(engine::ComponentRegistry& registry) {
    RegisterViews(registry);
    RegisterSettings(registry);
    RegisterWidgets(registry);
}

}  // namespace UI
