/*
 * Shows a won prize and pays it out when the player presses the claim button. GetReward opens the
 * panel and passes the prize name to setData, which sets text and icon and binds the matching
 * payout through Bind. Nothing is credited until the click: Claim then runs the bound action once,
 * and that action calls the manager in charge of gold, energy or unlocks. The amount travels in d,
 * which has to stay unchanged between showing and claiming gold.
 */
#include "game/rewards/RandomAwardPlane.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/quiz/DealPowerManager.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/MusicManager.h"
#include "game/rewards/AwardMgr.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {
constexpr const char* TRIGGER_PLAY = "play";
}

void RandomAwardPlane::Awake() {
    _current = this;
}

void RandomAwardPlane::OnDestroy() {
    // Removed from the button that was actually subscribed to, which _boundButton keeps even if
    // GetAward_but has since been pointed elsewhere.
    if (engine::Button* button = _boundButton.Get()) button->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
    _claim = {};
}

void RandomAwardPlane::GetReward(ItemType itemType, int value) {
    if (MenuManager* panels = MenuManager::Instance())
        if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>())
            panels->ShowInterfaceOnClick(group);
    switch (itemType) {
        case ItemType::Coin:
            // Set before setData, which formats d into the text. A player or a background has no
            // amount and leaves d as it was.
            d = value;
            setData("金币");
            break;
        case ItemType::VIT:
            d = value;
            setData("体力");
            break;
        case ItemType::BFQ:
            setData("播放器");
            break;
        case ItemType::BG:
            setData("背景");
            break;
        default:
            break;
    }
}

void RandomAwardPlane::setData(const std::string& data) {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetTrigger(TRIGGER_PLAY);
    if (data == "金币") {
        Show(ICON_GOLD, GameUtil::Format(LangProxy::Shown("+{0}金币"), d));
        Bind(&RandomAwardPlane::GetGoldAward);
    } else if (data == "体力") {
        Show(ICON_ENERGY, GameUtil::Format(LangProxy::Shown("恭喜获得\n{0}点体力"), d));
        Bind(&RandomAwardPlane::GetTiliAward);
    } else if (data == "播放器") {
        Show(ICON_PLAYER, LangProxy::Shown("恭喜获得\n播放器"));
        Bind(&RandomAwardPlane::GetBfq);
    } else if (data == "背景") {
        Show(ICON_BACKGROUND, LangProxy::Shown("恭喜获得\n背景"));
        Bind(&RandomAwardPlane::GetBG);
    }
}

void RandomAwardPlane::Show(int iconSlot, const std::string& line) {
    if (engine::Text* label = Totip_text.Get()) label->text = line;
    // A layout with too few icons keeps the current picture; the cast turns a negative slot into a
    // huge number, so that is rejected too.
    if (engine::Image* image = icon.Get())
        if (static_cast<std::size_t>(iconSlot) < Icons.size())
            image->sprite = Icons[static_cast<std::size_t>(iconSlot)];
}

void RandomAwardPlane::Bind(void (RandomAwardPlane::*action)()) {
    // Only the action changes from prize to prize; the button keeps a single listener that runs
    // whichever action was bound last. If the button is missing, the action is still stored and a
    // later call can subscribe.
    _claim = [this, action] { (this->*action)(); };
    engine::Button* button = GetAward_but.Get();
    if (_clickListener != 0 || !button) return;
    engine::Ref<RandomAwardPlane> self(this);
    _clickListener = button->onClick.AddListener([self] {
        if (self) self->Claim();
    });
    _boundButton = button;
}

void RandomAwardPlane::Claim() {
    // Taken before it runs: the action is gone even if it fails.
    std::function<void()> action = std::move(_claim);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly. A second click then finds no action and pays nothing.
    _claim = {};
    if (action) action();
}

void RandomAwardPlane::GetGoldAward() {
    // d is read at the click, not when the action was bound.
    if (GameManager* quiz = GameManager::Instance()) quiz->GoldPlus(d);
}

void RandomAwardPlane::GetTiliAward() {
    MusicManager* sounds = MusicManager::Instance();
    if (sounds) sounds->Init();
    // The icons and their sounds are decoration, one sound per icon. The energy itself is added
    // once after the loop, as ENERGY_CLAIMED; d only feeds the label.
    for (int i = 0; i < ENERGY_ICONS; ++i) {
        if (sounds) sounds->PlaySound(SOUND_ENERGY, 1.0f);
        SpawnEnergyAtTouch();
    }
    if (DealPowerManager* energy = DealPowerManager::INSTANCE()) energy->AddPower(ENERGY_CLAIMED, true);
}

void RandomAwardPlane::GetBG() {
    if (AwardMgr* awards = AwardMgr::INSTANCE()) awards->unlockBgAward();
}

void RandomAwardPlane::GetBfq() {
    if (AwardMgr* awards = AwardMgr::INSTANCE()) awards->unlockBfqAward();
}

void RandomAwardPlane::SpawnEnergyAtTouch() {
    engine::GameObject* parent = cavas.Get();
    engine::Resources* resources = engine::Resources::Current();
    // Without a prefab, parent or resources no icon appears, but the caller still adds the energy.
    if (!Tili_prf || !parent || !resources) return;
    engine::ObjectGeometry geometry;
    engine::Vector2 touch;
    const bool placed =
        engine::ComputeGeometry(*parent, geometry) &&
        engine::ScreenPointToLocalPointInRectangle(*parent, engine::Input::MousePosition(), touch);
    auto made = Tili_prf->Instantiate(parent, *resources);
    if (!made) {
        engine::LogError("RandomAwardPlane: {}", made.ErrorMessage());
        return;
    }
    // If the touch could not be converted, the icon stays where its prefab puts it.
    if (!placed) return;
    engine::RectTransform& rt = made.Value()->rectTransform;
    const engine::Vector2 parentSize{geometry.rect.width, geometry.rect.height};
    // The touch point is measured from the parent's pivot, anchoredPosition from the icon's
    // anchor, so the distance between the two is subtracted. In a 1000 × 600 parent with a central
    // pivot and the icon anchored at (0, 0), that distance is (−500, −300), and a touch at (100,
    // 50) becomes (600, 350).
    rt.anchoredPosition =
        touch - engine::Vector2::Scale(rt.anchorMin - parent->rectTransform.pivot, parentSize);
}
