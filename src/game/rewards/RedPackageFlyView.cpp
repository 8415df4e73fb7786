/*
 * Runs the packet's flight as a chain of tweens: OnEnter resets the root and starts the drop, the
 * end of the drop builds the flight, and the end of the flight calls OnLanded, which pops the view
 * and reports the waiting packet. The drop and the flight both have this view as their target, so
 * one Kill(this) stops whichever is running. The button is looked up again before the flight,
 * since it may have gone during the drop.
 */
#include "game/rewards/RedPackageFlyView.h"

#include "engine/core/Engine.h"
#include "engine/core/Sequence.h"
#include "engine/core/TweenHelpers.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Screen.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/MonkeyUserData.h"
#include "game/ui/UIManager.h"

void RedPackageFlyView::OnInit() {
    BaseView::OnInit();
    if (engine::GameObject* root = rootObj.Get()) {
        _startPosition = root->rectTransform.anchoredPosition;
        _startScale = root->rectTransform.localScale;
    }
}

void RedPackageFlyView::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    if (engine::GameObject* root = rootObj.Get()) {
        // A finished flight leaves the root at the button and at a tenth of its size, so both are
        // reset on each entry.
        root->rectTransform.anchoredPosition = {0.0f, 0.0f};
        root->rectTransform.localScale = {1.0f, 1.0f};
    }
    GetEngine().Tweens().Kill(this);
    // With no button to fly to, the packet is not shown at all (and nothing starts waiting).
    SpriteManager* sprites = SpriteManager::GetSingleton();
    if (!sprites || !sprites->RedPacketButtonObject()) {
        UIPopSelf();
        return;
    }
    PlayEnterAnim();
}

void RedPackageFlyView::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    // A tween left running could still reach OnLanded after the view has gone and mark a packet as
    // waiting.
    GetEngine().Tweens().Kill(this);
    SetActive(false);
}

void RedPackageFlyView::PlayEnterAnim() {
    engine::GameObject* root = rootObj.Get();
    // PlayCollectAnim meets the same null root and pops the view.
    if (!root) {
        PlayCollectAnim();
        return;
    }
    root->rectTransform.anchoredPosition = {0.0f, 350.0f};
    engine::TweenAnchoredPosition(*root, {0.0f, 250.0f}, MOVE_TIME).SetTarget(this).OnComplete([this] {
        PlayCollectAnim();
    });
}

engine::Vector2 RedPackageFlyView::ButtonPosition(engine::GameObject& button) const {
    engine::GameObject* top = &button;
    while (top->Parent())
        top = top->Parent();
    const engine::Vector2 canvas = UI::UIManager::Instance().UI2WorldPosition(*top, button);
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    // Half the converted screen size is the centre, and subtracting it makes the result relative
    // to that point. If the screen converts to 1080 x 1920, a button at (900, 1700) gives (360,
    // 740).
    const engine::Vector2 centre = UI::UIManager::Instance().Screen2WorldPosition(screen) * 0.5f;
    return canvas - centre;
}

void RedPackageFlyView::PlayCollectAnim() {
    SpriteManager* sprites = SpriteManager::GetSingleton();
    engine::GameObject* button = sprites ? sprites->RedPacketButtonObject() : nullptr;
    engine::GameObject* root = rootObj.Get();
    if (!button || !root) {
        UIPopSelf();
        return;
    }
    const engine::Vector2 target = ButtonPosition(*button);
    engine::Sequence fly = GetEngine().Tweens().NewSequence();
    // Join runs the shrinking alongside the move, so the landing comes after 0.5 s of rest and 0.5
    // s of flight.
    fly.AppendInterval(ENTER_TIME)
        .Append(engine::TweenAnchoredPosition(*root, target, MOVE_TIME))
        .Join(engine::TweenScale(*root, {0.1f, 0.1f}, MOVE_TIME))
        .AppendCallback([this] { OnLanded(); });
    fly.SetTarget(this);
}

void RedPackageFlyView::OnLanded() {
    UIPopSelf();
    SetActive(false);
    // Set even when there is no manager to tell.
    MonkeyUserData::Instance().hasUnopenReward = true;
    if (SpriteManager* sprites = SpriteManager::GetSingleton())
        sprites->OnRedPacketDismiss("true|false", false);
}
