#pragma once
// The flying packet: drops in, then flies into the red-packet button and shrinks away; the
// button then animates (the packet waits there). Without a button it leaves at once.
#include "engine/core/Vector2.h"
#include "game/ui/BaseView.h"

class RedPackageFlyView : public UI::BaseView {
public:
    static constexpr float MOVE_TIME = 0.5f;   // seconds of each move
    static constexpr float ENTER_TIME = 0.5f;  // seconds the packet rests before it flies

    engine::Ref<engine::GameObject> rootObj;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;

private:
    void PlayEnterAnim();
    void PlayCollectAnim();
    void OnLanded();
    // The button's place in this view's coordinates, relative to its centre.
    engine::Vector2 ButtonPosition(engine::GameObject& button) const;

    engine::Vector2 _startPosition;
    engine::Vector2 _startScale{1.0f, 1.0f};
};
