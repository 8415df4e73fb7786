#pragma once
// Label: right answers today, the daily task's count (the stored int "taskMusicNumber", 0 when
// absent).
#include "game/quiz/QuizCounterLabel.h"

class SetRightMusicTextEveryDay : public QuizCounterLabel {
public:
    std::int32_t Number() const override;
};
