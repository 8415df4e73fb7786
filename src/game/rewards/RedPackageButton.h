#pragma once
// The red-packet button of a screen: shows the server balance while nothing waits, and animates
// (the animator's bool "isPlay") while a packet waits to be opened. A press goes to the red-packet
// manager, which opens the open screen for a waiting packet and the wallet otherwise.
//
// With attachOnStart (the quiz scene's button) it hands itself to the manager when it starts, so
// the manager shows or hides it, writes the balance and follows the login.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/SpriteManager.h"

class RedPackageButton : public engine::Behaviour, public IRedPackageButton {
public:
    // ---- set in the layout ---------------------------------------------------------------------
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img1;         // shown while a packet waits
    engine::Ref<engine::Image> img2;         // shown while nothing waits
    engine::Ref<engine::GameObject> getObj;  // shown while a packet waits ("领取")
    bool attachOnStart = false;

    void SetAnim(bool value) override;
    void SetText(const std::string& text) override;
    void OnClick();
    bool IsCanOpen() const { return isCanOpen; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool isCanOpen = false;
};
