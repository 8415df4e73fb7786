#pragma once
// A dialog: a title, a text and one or two buttons with callbacks. Four catalogue entries share
// the dialog view (DialogView, ExitAffirmView, RedPackageDialog, BattleNotifyView); each has its
// own template. Texts are keys of the text table or finished texts.
//
//   UI::DialogContext::PushDialog("LB_COMPLETED_NOTICE_TITLE", "LB_COMPLETED_NOTICE_CONTEXT",
//                                 [] { OnOk(); }, {}, false);
#include <string>

#include "game/ui/BaseContext.h"
#include "game/util/Action.h"

namespace UI {

class DialogContext : public BaseContext {
public:
    explicit DialogContext(const UIType& viewType = UIType::DialogView) : BaseContext(viewType) {}

    std::string title;
    std::string content;
    bool isShowAD = false;  // an interstitial follows once the dialog has gone
    std::string okText = "确定";
    std::string centerText = "取消";
    Action<> onOk;      // after OK
    Action<> onCenter;  // after the second button or the close button
    bool hasCloseBtn = true;
    bool isExitAnimCall = true;  // the callback runs after the exit animation (else at once)
    bool isNoHideAnim = false;   // the dialog hides at once when it starts closing

    // An exit confirmation is open.
    static inline bool isOpenExit = false;

    // Pushes a dialog on uiType (the plain dialog entry when null) whose callback runs as soon as a
    // button is pressed, pausing the view below.
    static void PushDialog(const std::string& title, const std::string& content, Action<> ok, Action<> center,
                           bool isShowAd, const UIType* uiType = nullptr);
    // The confirmation before going back to the home screen: pauses the game; OK resumes it, goes
    // home with `source` and calls okAction; the second button only resumes.
    static void PushExitAffirm(const std::string& source, Action<> okAction);
};

}  // namespace UI
