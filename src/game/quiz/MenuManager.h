#pragma once
// The quiz scene's own panel stack, apart from the app-wide view stack: the loading, result,
// energy and other panels of the scene are canvas groups that fade in and out over one another,
// plus a short tip toast. A panel shown with ShowInterfaceOnClick is closed again by
// ReturnButtonOnclick; a panel sent out with InterfaceOutOnClick comes back when the panel brought
// in after it is closed.
//
//   MenuManager::Instance()->ShowInterfaceOnClick(rightPanel);
//   MenuManager::Instance()->ReturnButtonOnclick();
//   MenuManager::Instance()->ShowTips("音乐未加载");
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class MenuManager : public engine::Behaviour {
public:
    static constexpr int STACK_SIZE = 20;          // the scene never nests deeper
    static constexpr float FADE_SECONDS = 0.2f;    // a panel coming in or going out
    static constexpr float TIP_IN_SECONDS = 0.3f;  // the tip toast fading in
    static constexpr float TIP_OUT_AT = 1.0f;      // seconds from the tip's start
    static constexpr float TIP_OUT_SECONDS = 0.5f;

    // The scene's panel stack (found by type on first use); null when the scene has none.
    static MenuManager* Instance();

    int inIndex = 0;
    std::array<engine::Ref<engine::CanvasGroup>, STACK_SIZE> inCanvasGroup;
    int outIndex = 0;
    std::array<engine::Ref<engine::CanvasGroup>, STACK_SIZE> outCanvasGroup;
    engine::Ref<engine::CanvasGroup> tipsCanvasGroup;  // scene
    engine::Ref<engine::Text> tipsText;                // scene
    engine::Sequence sequence;                         // the running tip animation

    // Pushes g on the "in" stack (and nothing on the "out" stack) and brings it in.
    void ShowInterfaceOnClick(engine::CanvasGroup* g);
    // Pushes g on the "in" stack only and brings it in.
    void InterfaceInOnClick(engine::CanvasGroup* g);
    // Pushes g on the "out" stack only and sends it out.
    void InterfaceOutOnClick(engine::CanvasGroup* g);
    // Closes the top panel (and brings back the panel it had sent out, if any).
    void ReturnButtonOnclick();
    void ShowTips(const std::string& text);

    // Fades to alpha 1 and takes input / fades to alpha 0 and lets input through at once.
    static void InterfaceIn(engine::CanvasGroup* g);
    static void InterfaceOut(engine::CanvasGroup* g);

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<MenuManager> _instance;
};
