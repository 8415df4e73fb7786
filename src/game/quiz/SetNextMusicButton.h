#pragma once
// Keeps a result panel's plain "next" button locked for two seconds, counting "2s", "1s" on its
// label, then unlocks it and restores the label. After a second wrong answer in the same question
// the button stays locked with an empty label: the panel's other button leads on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SetNextMusicButton : public engine::Behaviour {
public:
    static constexpr int LOCK_SECONDS = 2;

    engine::Ref<engine::Text> text;                       // its own label (on the same object when not set)
    int time = 0;                                         // seconds left
    std::string str;                                      // the label to restore (scene)
    engine::Ref<engine::Button> button;                   // scene
    engine::Ref<engine::Button> playAdvertisementButton;  // scene; not used

    void TimeStart();
    void StopTimer();

protected:
    void Awake() override;

private:
    engine::Task Countdown();
    void ShowTime();

    engine::CoroutineHandle _countdown;
};
