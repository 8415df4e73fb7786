#pragma once
// The launcher scene's progress screen: a context line and a percentage that counts up to the
// progress it is given. A launch view registers itself when it wakes; the class-level calls act
// on the registered one and do nothing without one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LaunchView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> contextTxt;
    engine::Ref<engine::Text> progressTxt;
    engine::Ref<engine::Image> progressBar;  // optional fill that follows the percentage
    int curProgress = 0;                     // percent shown

    // The registered launch view, or null.
    static LaunchView* view();

    // With false: destroys the registered view's object and forgets it.
    static void SetActive(bool value);
    // Counts the percentage from what is shown to `progress` over one second (at once when equal).
    // `context` is accepted for callers that name a step; the line always reads "加载中 ...".
    static void SetProgress(const std::string& context, int progress);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AnimateTo(int progress);
    void ShowProgress(int value);

    engine::Tween _progressTween;
    static inline engine::Ref<LaunchView> _view;
};
