#pragma once
// Where the view stack meets the audio manager: click sounds for view buttons and the music
// switch of BaseView::SetMusic.
namespace engine {
class GameObject;
}

namespace UI {

class ViewAudio {
public:
    // Gives every button below view (inactive ones too) that carries no ButtonAudioIgnore the
    // click sound ButtonAudio, unless it has one already.
    static void GiveButtonsClickSound(engine::GameObject& view);
};

}  // namespace UI
