/*
 * Supplies the shared counter label with GameData's count of right answers.
 */
#include "game/quiz/SetRightMusicText.h"

#include "game/config/GameData.h"

std::int32_t SetRightMusicText::Number() const {
    return GameData::Instance().RightMusicNumber();
}
