/*
 * Puts the subclass's Number() between the two configured strings.
 */
#include "game/quiz/QuizCounterLabel.h"

std::string QuizCounterLabel::Line() const {
    return startString + std::to_string(Number()) + endString;
}
