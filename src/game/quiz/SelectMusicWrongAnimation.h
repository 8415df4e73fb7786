#pragma once
// Brings the wrong-answer panel in on "SelectWrongMusic": the icon, the card and the buttons pop
// up one after another; then the plain "next" button's two-second lock starts. The button is
// locked, with an empty label, from the first moment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class SetNextMusicButton;

class SelectMusicWrongAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> goldCanvasGroup;
    engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
    engine::Ref<engine::CanvasGroup> buttonCanvasGroup;
    engine::Sequence sequence;
    engine::Ref<SetNextMusicButton> setNext;
    engine::Ref<engine::Button> button;          // the panel's "next" button
    engine::Ref<engine::Text> text;              // and its label
    std::vector<engine::SpritePtr> sprites;      // scene; not used
    engine::Ref<engine::Image> backgroundImage;  // scene; not used
    engine::Ref<engine::GameObject> gray;        // scene; not used

    void Play();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
