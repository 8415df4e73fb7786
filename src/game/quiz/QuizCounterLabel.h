#pragma once
// The base of the quiz counters shown as labels: the label reads startString, the number,
// endString, and is refreshed on "MusicRight" and once when the widget starts.
#include <cstdint>
#include <string>

#include "game/ui/HubLabel.h"

class QuizCounterLabel : public HubLabel {
public:
    std::string startString;  // scene; empty by default
    std::string endString;

    // The number the label shows now.
    virtual std::int32_t Number() const = 0;

protected:
    QuizCounterLabel() : HubLabel("MusicRight", true) {}
    std::string Line() const override;
};
