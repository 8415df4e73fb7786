#pragma once
// The task tab's fixed tasks on all-time right answers (10, 20, 30, …: 0.5元 each), the milestone
// withdrawals (0.5元 for every money milestone reached), and the maker of the task table's rows
// (at most MAX_ROWS shown; claiming one brings in the next unclaimed one).
//
// Each fixed task object holds a "Slider", a label "Text" and a "Button" (its image shows the
// ready look once the task is done); its button calls TaskOnClick with the task's index.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class Task : public engine::Behaviour {
public:
    static constexpr int MAX_ROWS = 10;
    static constexpr float TASK_MONEY = 0.5f;
    static constexpr const char* KEY_PREFIX = "task";

    std::vector<engine::Ref<engine::Image>> buttonImage;  // the withdraw button's images
    std::vector<engine::SpritePtr> sprite;                // [0] ready, [1] all withdrawn
    std::vector<engine::Ref<engine::GameObject>> musicTasks;
    engine::Ref<engine::GameObject> go;  // parent of the table rows
    engine::TemplatePtr musicTaskTemplate;
    engine::Ref<engine::GameObject> taskTips;  // the tab's indicator

    void TaskOnClick(int index);
    void AddMoneyButtonOclick();
    void CreateMusicTask();

    int RowCursor() const { return rowCursor; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct FixedTask {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> label;
    };
    void ShowTaskTips();
    void OnMusicRight();
    void RefreshWithdrawLook();
    void Refresh();

    std::vector<FixedTask> fixed;
    int rowCursor = 0;
    bool listening = false;
};
