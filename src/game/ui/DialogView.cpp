/*
 * Fills the labels from the dialog's context, turns a button press into a pop of its own view and
 * runs the callback that matches the button. A click only records isOk and pops; OnExit then runs
 * the callback at once or leaves it to OnExitAnimateEnd. Both work from the context kept in
 * _dialog, and _exitPending marks an exit whose end is still to be handled.
 */
#include "game/ui/DialogView.h"

#include "game/ads/AdTool.h"

namespace UI {

namespace {

void SetKey(const engine::Ref<LocalizedText>& label, const std::string& key) {
    // An empty key leaves the label as it is.
    if (LocalizedText* text = label.Get(); text && !key.empty()) text->SetTextID(key);
}

}  // namespace

void DialogView::OnInit() {
    AnimateView::OnInit();
    if (engine::Button* ok = btnOk.Get()) ok->onClick.AddListener([this] { OnOkClick(); });
    if (engine::Button* center = btnCenter.Get()) center->onClick.AddListener([this] { OnCenterClick(); });
    if (engine::Button* close = btnClose.Get()) close->onClick.AddListener([this] { OnCloseClick(); });
}

void DialogView::OnEnter(const ContextPtr& context) {
    // A dialog entered while the previous one is still fading out: that one ends now, so its
    // callback is not lost when the new enter cancels the end of its exit animation.
    if (_exitPending) OnExitAnimateEnd(_dialog);
    _dialog = std::dynamic_pointer_cast<DialogContext>(context);
    if (_dialog) {
        SetKey(txtTitle, _dialog->title);
        SetKey(txtContent, _dialog->content);
        SetKey(txtOk, _dialog->okText);
        SetKey(txtCenter, _dialog->centerText);
        onOk = _dialog->onOk;
        onCenter = _dialog->onCenter;
    } else {
        onOk = {};
        onCenter = {};
    }
    isOk = false;
    SetButtonsInteractable(true);
    SetActive(true);
    if (engine::Button* close = btnClose.Get())
        close->GetGameObject().SetActive(!_dialog || _dialog->hasCloseBtn);
    AnimateView::OnEnter(context);
}

void DialogView::OnOkClick() {
    isOk = true;
    UIPopSelf();
}

void DialogView::OnCenterClick() {
    isOk = false;
    UIPopSelf();
}

void DialogView::OnCloseClick() {
    isOk = false;
    UIPopSelf();
}

void DialogView::OnExit(const ContextPtr& context) {
    SetButtonsInteractable(false);
    // Set before the base class starts the exit, because OnExitAnimateEnd returns at once when it
    // finds this false.
    _exitPending = true;
    AnimateView::OnExit(context);
    if (!_dialog) return;
    if (!_dialog->isExitAnimCall) RunCallback();
    if (_dialog->isNoHideAnim) SetActive(false);
}

void DialogView::OnExitAnimateEnd(const ContextPtr&) {
    if (!_exitPending) return;
    _exitPending = false;
    SetActive(false);
    const std::shared_ptr<DialogContext> dialog = _dialog;
    // With isExitAnimCall false, OnExit has already run the callback, so callAfter is false and an
    // ad gets an empty action.
    const bool callAfter = !dialog || dialog->isExitAnimCall;
    if (dialog && dialog->isShowAD) {
        Action<> afterAd;
        if (callAfter) afterAd = Action<>(this, &DialogView::RunCallback);
        AdTool::inst().ShowIntAd(AdConfig::IntType::Type2, source, afterAd);
        return;
    }
    if (callAfter) RunCallback();
}

void DialogView::RunCallback() {
    // The chosen callback is copied and both members are emptied before the call. A callback that
    // enters another dialog on this view can thus set new ones without losing them, and a second
    // run finds nothing left to call.
    Action<> callback = isOk ? onOk : onCenter;
    onOk = {};
    onCenter = {};
    callback();
}

void DialogView::SetButtonsInteractable(bool interactable) {
    for (const engine::Ref<engine::Button>* button : {&btnOk, &btnCenter, &btnClose}) {
        if (engine::Button* b = button->Get()) b->SetInteractable(interactable);
    }
}

}  // namespace UI
