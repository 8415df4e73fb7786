#pragma once
// The two cash-out explanations of the quiz screen's help panel: the 0.3-yuan beginner cash-out and
// the 1.0-yuan five-day cash-out, each with the player's count of right answers. The panel itself
// is one of the quiz panels; this fades only the text block inside it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class ShowText : public engine::Behaviour {
public:
    static constexpr float OPEN_HEIGHT = 1964.0f;  // content height while a text shows
    static constexpr float CLOSED_HEIGHT = 1723.0f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> contentRectTransform;

    void OpenHelpText();
    void OpenHelpText_2();
    void CloseHelpText();

protected:
    void Start() override;

private:
    void Show(const std::string& content, float alpha, float height);
};
