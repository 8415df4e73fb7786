#include "game/launch/LocalGlobalSetting.h"

#include "platform/Services.h"
#include "platform/settings/Settings.h"

const std::map<ItemType, int>& LocalGlobalSetting::defalutItems() {
    static const std::map<ItemType, int> items;
    return items;
}

float LocalGlobalSetting::AppScaleFactor() {
    // Canvases scale against the reference resolution themselves, so the game's own factor is
    // the identity; it is worked out once and kept, as callers may read it every frame.
    static const float factor = [] {
        const float referenceAspect = SCENE_WIDTH / SCENE_HEIGHT;
        return referenceAspect / referenceAspect;
    }();
    return factor;
}

const engine::EndOfFrame& LocalGlobalSetting::Wait1FPS() {
    static const engine::EndOfFrame wait;
    return wait;
}

std::string LocalGlobalSetting::FeedbackEmail() {
    const platform::Settings* settings = platform::Services::Current().settings;
    return settings ? settings->feedbackEmail : platform::Settings().feedbackEmail;
}
