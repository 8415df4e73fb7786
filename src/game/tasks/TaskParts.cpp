/*
 * Gives the task rows thin helpers over the preference store, the toast, the event hub and the
 * sound manager. Each scene service is looked up at every call and skipped when absent, so a row
 * needs no checks of its own.
 */
#include "game/tasks/TaskParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/config/HPrefs.h"
#include "game/launch/EventManger.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/MusicManager.h"
#include "game/ui/LangProxy.h"
#include "platform/storage/PreferenceStore.h"

namespace task_parts {

bool IsClaimed(std::string_view key) {
    return HPrefs::HasKey(key);
}
void MarkClaimed(std::string_view key) {
    HPrefs::SetString(key, "");
}
// Afterwards IsClaimed returns false for the key, so the task can be claimed again.
void ForgetClaim(std::string_view key) {
    HPrefs::Store().DeleteKey(key);
}

void Tip(const std::string& text) {
    if (MenuManager* menu = MenuManager::Instance()) menu->ShowTips(LangProxy::Shown(text));
}

void Announce(std::string_view eventName) {
    if (EventManger* hub = EventManger::TryInstance()) hub->InvokeEvent(eventName);
}

bool Listen(std::string_view eventName, const Action<>& handler) {
    EventManger* hub = EventManger::TryInstance();
    if (hub) hub->AddEvent(eventName, handler);
    // Callers keep this result to know whether there is a handler to remove later.
    return hub != nullptr;
}

void StopListening(std::string_view eventName, const Action<>& handler) {
    if (EventManger* hub = EventManger::TryInstance()) hub->RemoveEvent(eventName, handler);
}

void MoveToEndAndLock(engine::GameObject& task, engine::Button* button) {
    task.SetAsLastSibling();
    if (button) button->SetInteractable(false);
}

void ShowReady(engine::Image* buttonImage, const engine::SpritePtr& sprite) {
    // With no sprite the button keeps its present look and size.
    if (!buttonImage || !sprite) return;
    buttonImage->sprite = sprite;
    buttonImage->SetNativeSize();
}

// A missing slider counts as not full, so a row without a bar cannot be claimed. The maximum must
// be set before the result means anything.
bool IsFull(const engine::Slider* slider) {
    return slider && slider->Value() >= slider->maxValue;
}

void PlayTaskSound() {
    MusicManager* sounds = MusicManager::Instance();
    if (!sounds) return;
    sounds->Init();
    sounds->SetVolume(1.0f, 1.0f);
    sounds->PlaySound(SOUND_TASK, 1.0f);
}

}  // namespace task_parts
