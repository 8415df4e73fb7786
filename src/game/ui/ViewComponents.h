#pragma once
// Makes the view stack's components available to layout files: the views (TipView, DialogView,
// SettingView, HelpView, PauseView), the notice ticker, the settings switches, the ad-gated
// button, the safe-area widget and the auto-layer canvases. The app calls it once at start-up, before the
// first layout is instantiated (tests that build views call it too).
namespace engine {
class ComponentRegistry;
}

namespace UI {

void RegisterViewComponents(engine::ComponentRegistry& registry);

}  // namespace UI
