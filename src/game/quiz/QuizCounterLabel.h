#pragma once
// The base of the quiz counters shown as labels: the label reads startString, the number,
// endString, and is refreshed on "MusicRight" and once when the widget starts.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class QuizCounterLabel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;  // the label on the same object when not set
    std::string startString;         // scene; empty by default
    std::string endString;

    void Refresh();
    // The number the label shows now.
    virtual std::int32_t Number() const = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
