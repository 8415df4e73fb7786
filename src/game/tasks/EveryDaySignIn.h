#pragma once
// The afternoon bonus: 8000 gold in each of three windows of the day, 13:00–14:59, 15:00–17:59
// and 18:00–midnight. Each window has two texts; an earlier window that was not claimed reads
// "已过期", a claimed one "已领取" in grey. Claims of a window are kept as "hour{n}" for the day of
// "oldDate2", cleared when the panel starts on a later day.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class EveryDaySignIn : public engine::Behaviour {
public:
    static constexpr int GOLD = 8000;
    static constexpr int WINDOWS = 4;  // keys "hour0"…"hour3"; the hour never reaches window 3

    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::Text>> text1;  // per window: its time
    std::vector<engine::Ref<engine::Text>> text2;  // per window: its state
    engine::Ref<engine::Button> button;

    // The slider's value for a local hour (0 before 13:00, 8 from 20:00).
    static int ValueOfHour(int hour);
    // The window the button claims at that value, or -1 (none before 13:00).
    static int WindowOfValue(int value);

    void SignInOnClick(int index);
    // The button's claim: the window of the hour now.
    void OnButtonClick();

protected:
    void Start() override;

private:
    void Grey(int index);
    int current = -1;
};
