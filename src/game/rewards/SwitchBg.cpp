/*
 * Changes a background picture with a wipe. Switch copies the current picture to an image behind,
 * keeps the new sprite in _sprite, and lets the animator's event or, without a playable animator,
 * a direct ApplySprite put it on. The fill tween's completion then hides the copy and offers the
 * old picture to the resource cache for unloading.
 */
#include "game/rewards/SwitchBg.h"

#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void SwitchBg::Awake() {
    if (!image) image = GetComponent<engine::Image>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* clips = animator.Get()) {
        engine::Ref<SwitchBg> self(this);
        // The listener is not removed anywhere here, so it holds a Ref and looks the component up
        // at each event instead of keeping a bare this.
        clips->AddEventListener([self](const engine::AnimationEvent& event) {
            if (SwitchBg* target = self.Get()) target->OnAnimationEvent(event);
        });
    }
}

void SwitchBg::OnDestroy() {
    _fill.Kill();
}

void SwitchBg::ShowUnderlay(const engine::Image& shown) {
    if (!shown.sprite) return;
    engine::GameObject& own = shown.GetGameObject();
    engine::GameObject* parent = own.Parent();
    if (!parent) return;
    engine::Image* under = _under.Get();
    if (!under) {
        engine::GameObject* object = engine::GameObject::Create(own.Name() + "Underlay", parent);
        under = object->AddComponent<engine::Image>();
        under->raycastTarget = false;
        _under = under;
    }
    engine::GameObject& object = under->GetGameObject();
    object.rectTransform = own.rectTransform;
    object.SetSiblingIndex(own.SiblingIndex());  // just below the image: drawn before it
    under->color = shown.color;
    under->preserveAspect = shown.preserveAspect;
    under->sprite = shown.sprite;
    object.SetActive(true);
}

void SwitchBg::HideUnderlay() {
    engine::Image* under = _under.Get();
    if (!under || !under->sprite) return;
    const std::string oldPath = under->sprite->Name();
    under->sprite = nullptr;
    under->GetGameObject().SetActive(false);
    // Put kept the old picture cached while the wipe still showed it.
    if (engine::Resources* resources = engine::Resources::Current())
        resources->UnloadIfUnused<engine::Sprite>(oldPath);
}

void SwitchBg::Switch(engine::SpritePtr sprite) {
    engine::Image* shown = image.Get();
    if (!shown || !sprite) return;
    // Has to run before the sprite is replaced: ApplySprite below may change shown.sprite at once,
    // and the underlay would then copy the new picture.
    ShowUnderlay(*shown);
    _sprite = std::move(sprite);
    engine::Animator* clips = animator.Get();
    if (clips && clips->Controller() && clips->IsActiveAndEnabled()) {
        clips->SetTrigger(TRIGGER);
    } else {
        ApplySprite();
    }
    // A switch during a running wipe starts the fill over from 0; the earlier tween must stop
    // first, or both would write the fill amount.
    _fill.Kill();
    shown->SetFillAmount(0.0f);
    engine::Ref<SwitchBg> self(this);
    _fill = engine::DOFillAmount(*shown, 1.0f, FILL_SECONDS).OnComplete([self] {
        if (SwitchBg* target = self.Get()) target->HideUnderlay();
    });
}

void SwitchBg::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == EVENT_FUNCTION) ApplySprite();
}

void SwitchBg::ApplySprite() {
    engine::Image* shown = image.Get();
    if (!shown || !_sprite) return;
    Put(*shown, std::move(_sprite));
    _sprite = nullptr;
}

void SwitchBg::Put(engine::Image& image, engine::SpritePtr sprite) {
    engine::SpritePtr old = std::exchange(image.sprite, std::move(sprite));
    image.SetNativeSize();
    if (!old || old == image.sprite) return;
    const std::string oldPath = old->Name();
    // This reference is dropped before the unload, or it would itself keep the sprite in use; the
    // name is copied first because the sprite may be freed here.
    old.reset();
    if (engine::Resources* resources = engine::Resources::Current())
        resources->UnloadIfUnused<engine::Sprite>(oldPath);
}
