#pragma once
// One row of the task table: "累计猜对{count}首歌", a bar of all-time right answers and a claim
// button that pays a random whole-fen amount up to the row's ceiling ("最高{money}元") into the
// local money. Claims of rows are at least the remote claim pause apart; while it runs, the
// button of a done row is grey and counts down "mm:ss". A claimed row goes to the end of the list
// and disappears after REMOVE_SECONDS.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class MusicTask : public engine::Behaviour {
public:
    static constexpr const char* KEY_PREFIX = "musicTask";
    static constexpr float REMOVE_SECONDS = 3.0f;

    engine::SpritePtr sprite;  // the ready look
    engine::Ref<engine::Slider> musicTaskSlider;
    engine::Ref<engine::Button> musicTaskButton;
    engine::Ref<engine::Text> musicTaskButtonTxt;
    engine::Ref<engine::Image> btnGray;  // tinted grey while the claim pause runs
    engine::Ref<engine::Image> musicTaskButtonImages;
    engine::Ref<engine::Text> musicTaskText;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> setTextScript;  // the row's "<color>right</color>/count" label

    std::int32_t musicRightNum = 0;
    float moneyNum = 0.0f;
    std::string moneyText;  // the ceiling as the table writes it

    // A table line's two fields: a positive count and a positive ceiling, else false.
    static bool ReadRow(const std::vector<std::string>& row, std::int32_t& count, float& money);
    // The payout of a claim: a whole-fen amount from 0.01 up to the ceiling, in yuan.
    static float DrawPayout(float ceiling);

    void TaskOnClick();
    bool IsClaimed() const { return claimed; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    bool claimed = false;
    bool listening = false;
    std::string shownLabel;
};
