#pragma once
// Label: questions finished (musicNumber). Refreshed when it wakes, then on "MusicRight".
#include "game/quiz/QuizCounterLabel.h"

class SetMusicNumberText : public QuizCounterLabel {
public:
    std::int32_t Number() const override;

protected:
    void Awake() override;
};
