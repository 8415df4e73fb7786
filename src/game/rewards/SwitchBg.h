#pragma once
// The quiz background's change of picture: Switch stores the new sprite and fires the animator's
// "switch" trigger; the switch clip's event ("SwitchSprite") puts the stored sprite on the image
// at its native size, while the image fills in from 0 to 1 over 0.4 s. Without an animator that
// can play, the sprite goes on at once (the fill still runs), so a switch is never lost.
// While the new picture fills in, the old one is drawn right behind it (a sibling image made for
// that), so the wipe shows only the two pictures and never what lies under the background.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Image;
struct AnimationEvent;
}  // namespace engine

class SwitchBg : public engine::Behaviour {
public:
    static constexpr const char* TRIGGER = "switch";
    static constexpr const char* EVENT_FUNCTION = "SwitchSprite";
    static constexpr float FILL_SECONDS = 0.4f;

    engine::Ref<engine::Image> image;        // default: the image on this object
    engine::Ref<engine::Animator> animator;  // default: the animator on this object

    void Switch(engine::SpritePtr sprite);
    // Puts a background on at its native size at once. The picture it replaces leaves the
    // resource cache when nothing else shows it: a full-screen background is megabytes, and a
    // player who looks through every award would otherwise keep them all.
    static void Put(engine::Image& image, engine::SpritePtr sprite);
    // The sprite waiting for the clip's event (null once it is on the image).
    const engine::SpritePtr& PendingSprite() const { return _sprite; }
    // The old picture drawn behind the wipe; null or inactive when no wipe runs.
    engine::Image* Underlay() const { return _under.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const engine::AnimationEvent& event);
    void ApplySprite();
    // Puts the picture shown now behind the image for the wipe, in the image's place and size.
    void ShowUnderlay(const engine::Image& shown);
    void HideUnderlay();

    engine::SpritePtr _sprite;
    engine::Tween _fill;
    engine::Ref<engine::Image> _under;
};
