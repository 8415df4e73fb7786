/*
 * Connects a button's click to the quiz controller and recolours the button when it is marked as
 * the right answer.
 */
#include "game/quiz/AnswerButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quiz/GameManager.h"

void AnswerButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!label) label = GetComponentInChildren<engine::Text>(true);
    if (engine::Button* own = button.Get()) {
        // The listener tests this Ref before calling, instead of relying on a bare this pointer.
        engine::Ref<AnswerButton> self(this);
        _listener = own->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void AnswerButton::OnDestroy() {
    if (engine::Button* own = button.Get(); own && _listener) own->onClick.RemoveListener(_listener);
    // Zero means no listener, so a repeated call removes nothing.
    _listener = 0;
}

void AnswerButton::OnClick() {
    GameManager* quiz = GameManager::Instance();
    if (!quiz || !label) return;
    // The label is read before anything else happens: it is the player's answer.
    const std::string answer = label->GetText();
    // The answer is a copy, so whatever this call does to the label cannot change what is
    // submitted next.
    quiz->DeleteButtonOnClick(button.Get());
    quiz->SelectMusicBottonOnClick(answer);
}

// Prefers the button's target graphic and falls back to an Image on its object; the result can be
// null.
engine::Image* AnswerButton::Face() const {
    engine::Button* own = button.Get();
    if (!own) return nullptr;
    if (auto* image = dynamic_cast<engine::Image*>(own->targetGraphic.Get())) return image;
    return own->GetComponent<engine::Image>();
}

void AnswerButton::ShowAsRightAnswer(bool shown) {
    // Protects the saved colours: marking twice would store green as the normal look, and
    // unmarking first would apply colours never saved.
    if (shown == _markedRight) return;
    engine::Image* face = Face();
    engine::Text* title = label.Get();
    if (shown) {
        if (face) {
            _normalTop = face->color;
            _normalBottom = face->gradientBottom;
            face->color = RIGHT_TOP;
            face->gradientBottom = RIGHT_BOTTOM;
        }
        if (title) {
            _normalLabel = title->color;
            title->color = engine::Color::White();
        }
    } else {
        if (face) {
            face->color = _normalTop;
            face->gradientBottom = _normalBottom;
        }
        if (title) title->color = _normalLabel;
    }
    _markedRight = shown;
}
