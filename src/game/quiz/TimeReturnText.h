#pragma once
// The wrong panel's video button, on "SelectWrongMusic": while the question's second chance is
// still to be had it shows its "play again" look; once it has been used the button shows its
// "next" look and its badge fades away. In the "next" look the button leads on without a video
// (the panel's plain "next" stays locked then, and a player without a video to watch would
// otherwise be stuck on the panel). The panel's subtitle says what is left to do: watch a video
// for another try, or go on to the next song.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace UI {
class AnimatedButton;
}

class TimeReturnText : public engine::Behaviour {
public:
    engine::Ref<engine::Image> buttonImage;                  // scene
    engine::SpritePtr play;                                  // "play again" look
    engine::SpritePtr nextButton;                            // "next" look
    engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;  // the video badge
    engine::Ref<UI::AnimatedButton> adButton;                // the button whose video the look gates
    engine::Ref<engine::Text> subtitle;                      // the panel's line under its title

    // The subtitle (through the text table).
    static constexpr const char* TEXT_CHANCE_LEFT = "别灰心，看视频再猜一次";
    static constexpr const char* TEXT_CHANCE_USED = "这次的机会用完了，听听下一首吧";

    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
