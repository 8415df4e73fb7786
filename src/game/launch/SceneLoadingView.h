#pragma once
// The loading overlay that covers a scene load: a random hint (picture and text) and a progress
// fill driven by LOADING_PROCESS posts (float 0…1) while it is open.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SceneLoadingView : public UI::BaseView {
public:
    static constexpr const char* LOADING_TIPS_KEY = "LB_LOADING_TIPS";

    std::vector<std::string> hintTexts;        // read when the view is first initialised
    std::vector<engine::SpritePtr> hintIcons;  // set in the layout
    engine::Ref<engine::Image> hintIcon;
    engine::Ref<engine::Text> hintTxt;
    engine::Ref<engine::Image> process;  // fill 0…1

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;

    void RandomHint();
    void SetProgress(float value);
    // Shows hint `index`: its picture when the pictures have one, and its text when the texts
    // have one too; an empty text otherwise.
    void ShowHint(int index);

private:
    void OnLoadingProcess(const std::any& param);
};
