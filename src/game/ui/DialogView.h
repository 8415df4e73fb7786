#pragma once
// The view of every dialog entry: title, text, an OK and a second button and an optional close
// button. OK runs the context's onOk, the other two its onCenter; the callback runs as soon as
// the dialog starts closing or after its exit animation (and after the interstitial of a dialog
// marked to show one), as the context says.
#include <memory>

#include "engine/ui/Button.h"
#include "game/ui/AnimateView.h"
#include "game/ui/DialogContext.h"
#include "game/ui/LocalizedText.h"
#include "game/util/Action.h"

namespace UI {

class DialogView : public AnimateView {
public:
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnCenter;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<LocalizedText> txtTitle;
    engine::Ref<LocalizedText> txtContent;
    engine::Ref<LocalizedText> txtOk;
    engine::Ref<LocalizedText> txtCenter;

    Action<> onOk;
    Action<> onCenter;
    bool isOk = false;  // the last button pressed was OK

    const std::shared_ptr<DialogContext>& CurrentDialog() const { return _dialog; }

    void OnInit() override;
    void OnEnter(const ContextPtr& context) override;
    void OnExit(const ContextPtr& context) override;
    void OnExitAnimateEnd(const ContextPtr& context) override;

    void OnOkClick();
    void OnCenterClick();
    void OnCloseClick();

private:
    void SetButtonsInteractable(bool interactable);
    void RunCallback();

    std::shared_ptr<DialogContext> _dialog;
    bool _exitPending = false;  // exited, the end of the exit animation not yet handled
};

}  // namespace UI
