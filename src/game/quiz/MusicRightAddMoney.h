#pragma once
// Label: right answers still needed for the next money milestone. Past the last milestone there
// is none to reach and the label shows 0.
#include "game/quiz/QuizCounterLabel.h"

class MusicRightAddMoney : public QuizCounterLabel {
public:
    std::int32_t Number() const override;
};
