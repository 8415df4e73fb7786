#pragma once
// The prize panel of the quiz scene: shows the prize a wheel won and pays it when the player taps
// its claim button. GetReward brings the panel in (the quiz's panel stack) and shows the prize;
// setData shows a prize by name. Each prize binds one claim action, which runs once and is then
// gone, so a prize is never paid twice; a newer prize replaces one not yet claimed.
//
//   RandomAwardPlane::Current()->GetReward(ItemType::Coin, 30000);   // "+30000金币"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/ui/UiEvent.h"
#include "game/config/ItemType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class RandomAwardPlane : public engine::Behaviour {
public:
    static constexpr const char* SOUND_ENERGY = "Sound/tili";
    static constexpr int ENERGY_ICONS = 5;    // flying energy icons of an energy prize
    static constexpr int ENERGY_CLAIMED = 5;  // energy an energy prize adds, whatever it shows
    // Icons slots.
    static constexpr int ICON_GOLD = 1;
    static constexpr int ICON_BACKGROUND = 2;
    static constexpr int ICON_PLAYER = 3;
    static constexpr int ICON_ENERGY = 4;

    // ---- layout fields -------------------------------------------------------------------------
    engine::Ref<engine::Text> Totip_text;
    engine::Ref<engine::Image> icon;
    std::vector<engine::SpritePtr> Icons;  // at least five
    engine::Ref<engine::Button> GetAward_but;
    engine::TemplatePtr Tili_prf;           // one flying energy icon
    engine::Ref<engine::GameObject> cavas;  // where the energy icons fly

    std::int32_t d = 0;  // the amount to pay

    // The panel that woke last and is still there, or null.
    static RandomAwardPlane* Current() { return _current.Get(); }

    void GetReward(ItemType itemType, int value);
    void setData(const std::string& data);

    // The claim actions.
    void GetGoldAward();
    void GetTiliAward();
    void GetBG();
    void GetBfq();

    bool HasPendingClaim() const { return static_cast<bool>(_claim); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(void (RandomAwardPlane::*action)());
    void Claim();
    void Show(int iconSlot, const std::string& line);
    void SpawnEnergyAtTouch();

    static inline engine::Ref<RandomAwardPlane> _current;
    std::function<void()> _claim;
    engine::Ref<engine::Button> _boundButton;
    engine::ListenerId _clickListener = 0;
};
