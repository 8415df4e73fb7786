#pragma once
// Label: right answers of all time (rightMusicNumber). The song tasks rewrite its endString.
#include "game/quiz/QuizCounterLabel.h"

class SetRightMusicText : public QuizCounterLabel {
public:
    std::int32_t Number() const override;
};
