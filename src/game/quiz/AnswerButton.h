#pragma once
// One of the four answer buttons: a press hands the button's label to the quiz controller as the
// player's answer. The button first takes itself out of play (it stays so for a second chance at
// the same question) unless there is no energy to answer with.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class AnswerButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;     // the title shown; the first label below when not set
    engine::Ref<engine::Button> button;  // the button on the same object when not set

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ListenerId _listener = 0;
};
