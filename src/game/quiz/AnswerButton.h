#pragma once
// One of the four answer buttons: a press hands the button's label to the quiz controller as the
// player's answer. The button first takes itself out of play (it stays so for a second chance at
// the same question) unless there is no energy to answer with. Once a question is lost the quiz
// marks the button with the right title green for a moment, so the player learns it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class AnswerButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;     // the title shown; the first label below when not set
    engine::Ref<engine::Button> button;  // the button on the same object when not set

    void OnClick();
    // Green while shown as the right answer; back to the scene's look when not.
    void ShowAsRightAnswer(bool shown);
    bool IsShownAsRightAnswer() const { return _markedRight; }

    static constexpr engine::Color RIGHT_TOP = engine::Color::FromBytes(0x4C, 0xD9, 0x7B);
    static constexpr engine::Color RIGHT_BOTTOM = engine::Color::FromBytes(0x22, 0xA8, 0x55);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Image* Face() const;

    engine::ListenerId _listener = 0;
    bool _markedRight = false;
    engine::Color _normalTop;  // the face's own colours, kept while marked
    engine::Color _normalBottom;
    engine::Color _normalLabel;
};
