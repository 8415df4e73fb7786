/*
 * Shows one help page at a time and keeps the dots and arrows in step with it. Both arrows and the
 * opening go through SwitchPage, the one place that sets curIndex. Pause and resume messages are
 * paired across OnEnter and OnExitAnimateEnd, so the game stays paused while the view fades out.
 */
#include "game/ui/HelpView.h"

#include <any>

#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"

namespace UI {

void HelpView::OnInit() {
    AnimateView::OnInit();
    if (engine::Button* arrow = left.Get()) arrow->onClick.AddListener([this] { OnLeftClick(); });
    if (engine::Button* arrow = right.Get()) arrow->onClick.AddListener([this] { OnRightClick(); });
}

void HelpView::OnEnter(const ContextPtr& context) {
    SetActive(true);
    AnimateView::OnEnter(context);
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_PAUSE));
    SwitchPage(0);
}

void HelpView::OnExitAnimateEnd(const ContextPtr&) {
    SetActive(false);
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
}

int HelpView::LastPage() const {
    // The longer list sets the range: 3 dots and 4 pages give a last index of 3. With both empty
    // it is 0, which disables both arrows.
    const size_t pages = std::max(toggles.size(), targets.size());
    return pages == 0 ? 0 : static_cast<int>(pages) - 1;
}

void HelpView::SwitchPage(int index) {
    const int last = LastPage();
    if (index < 0) index = 0;
    if (index > last) index = last;
    curIndex = index;
    if (engine::Button* arrow = left.Get()) arrow->SetInteractable(index > 0);
    if (engine::Button* arrow = right.Get()) arrow->SetInteractable(index < last);
    if (OnSwitchPage) OnSwitchPage(index);
    for (size_t i = 0; i < toggles.size(); ++i) {
        // Set without notifying, so that moving the dots does not fire the toggles' own change
        // listeners.
        if (engine::Toggle* dot = toggles[i].Get()) dot->SetIsOnWithoutNotify(static_cast<int>(i) == index);
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        if (engine::GameObject* page = targets[i].Get()) page->SetActive(static_cast<int>(i) == index);
    }
}

}  // namespace UI
