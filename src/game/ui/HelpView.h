#pragma once
// The help pop-up: pages with dots and two arrows. Entering pauses the game and shows page 0;
// the game resumes when the exit animation has run.
#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ui/AnimateView.h"

namespace UI {

class HelpView : public AnimateView {
public:
    std::vector<engine::Ref<engine::Toggle>> toggles;      // page dots
    std::vector<engine::Ref<engine::GameObject>> targets;  // pages
    std::function<void(int)> OnSwitchPage;                 // told the page shown
    engine::Ref<engine::Button> left;
    engine::Ref<engine::Button> right;
    int curIndex = 0;

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    // Shows page index (clamped to the pages there are).
    void SwitchPage(int index);
    void OnLeftClick() { SwitchPage(curIndex - 1); }
    void OnRightClick() { SwitchPage(curIndex + 1); }

private:
    int LastPage() const;
};

}  // namespace UI
