#pragma once
// The page of one of the quiz screen's bottom tabs: shown (and taking input) while its toggle is
// on, hidden (and letting input through) while it is off. Needs a CanvasGroup on its object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class CanvasGroup;
class Toggle;
}  // namespace engine

class TabPage : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> toggle;

    void Show(bool shown);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ListenerId _listener = 0;
};
