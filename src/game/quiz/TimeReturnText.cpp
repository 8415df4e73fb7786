/*
 * Switches the wrong panel between its two looks each time the wrong-answer event fires, going by
 * GameData's twoWrongMusic flag.
 */
#include "game/quiz/TimeReturnText.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/LangProxy.h"

void TimeReturnText::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_SELECT_WRONG, {this, &TimeReturnText::Refresh});
        _listening = true;
    }
}

void TimeReturnText::OnDestroy() {
    // _listening is set only when Start found the hub, so an object that never registered has
    // nothing to remove.
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_SELECT_WRONG, {this, &TimeReturnText::Refresh});
    _listening = false;
}

void TimeReturnText::Refresh() {
    // Read once, so sprite, badge, needAd and subtitle agree; each part is checked by itself, and
    // a layout lacking one still gets the rest.
    const bool used = GameData::Instance().twoWrongMusic;
    if (!used) {
        if (buttonImage) buttonImage->sprite = play;
        if (backgroundCanvasGroup) backgroundCanvasGroup->alpha = 1.0f;
    } else {
        if (backgroundCanvasGroup) backgroundCanvasGroup->alpha = 0.0f;
        if (buttonImage) buttonImage->sprite = nextButton;
    }
    if (adButton) adButton->needAd = !used;
    if (subtitle) subtitle->SetText(LangProxy::Shown(used ? TEXT_CHANCE_USED : TEXT_CHANCE_LEFT));
}
