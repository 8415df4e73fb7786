/*
 * Supplies the shared counter label by reading the stored daily count afresh on each call.
 */
#include "game/quiz/SetRightMusicTextEveryDay.h"

#include "game/config/HPrefs.h"
#include "game/quiz/GameManager.h"

std::int32_t SetRightMusicTextEveryDay::Number() const {
    return HPrefs::GetValue<std::int32_t>(GameManager::KEY_TASK_MUSIC_NUMBER);
}
