/*
 * Fills one cell of the award list and decides what a tap on it does. SetListGridData stores the
 * award and its folder before it calls SetIsLock, which builds the picture's path from both, so a
 * cell has to be filled before its lock state is changed on its own. OnClick then works from the
 * stored state: a locked cell only shows a tip, while an available one hands the stored award to
 * the award manager.
 */
#include "game/rewards/BgLIstGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/GameData.h"
#include "game/quiz/MenuManager.h"
#include "game/rewards/AwardMgr.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

void BgLIstGrid::Awake() {
    if (AwardMgr* awards = AwardMgr::INSTANCE()) gameToggle = awards->toggle;
}

// Replaces the letter wherever it stands, the start of the name included; a name without an "a"
// gives the same picture in both states.
std::string BgLIstGrid::PictureName(const std::string& homeSpritePath, bool available) {
    std::string name = homeSpritePath;
    for (char& c : name) {
        if (c == 'a') c = available ? 'd' : 'c';
    }
    return name;
}

// The sign of the level picks the text: 0 is owned from the start, a negative level is a wheel
// prize, and a positive one, say 20, is put into the "guessed" text.
std::string BgLIstGrid::Caption(int unlockLevel) {
    if (unlockLevel == 0) return LangProxy::Shown(CAPTION_OWNED);
    if (unlockLevel < 0) return LangProxy::Shown(CAPTION_WHEEL);
    return GameUtil::Format(LangProxy::Shown(CAPTION_GUESSED), unlockLevel);
}

void BgLIstGrid::SetListGridData(Role role, bool available, std::string folder) {
    myhouse = std::move(role);
    path = std::move(folder);
    if (engine::Text* caption = Haicha.Get()) caption->SetText(Caption(myhouse.unlock_level));
    SetIsLock(available);
}

void BgLIstGrid::SetIsLock(bool available) {
    islock = available;
    // The flag and the caption's colour change before the picture is looked up, so they are right
    // even when the picture is missing.
    if (engine::Text* caption = Haicha.Get()) caption->color = available ? LockColor : LOCKED_CAPTION;
    engine::Image* picture = rolo_image.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (!picture || !resources) return;
    const std::string resource = path + "/" + PictureName(myhouse.home_sprite_path, available);
    auto sprite = resources->Find<engine::Sprite>(resource);
    if (!sprite) {
        engine::LogWarning("BgLIstGrid: list picture '{}' missing ({}); the old one stays", resource,
                           sprite.ErrorMessage());
        return;
    }
    picture->sprite = sprite.Value();
}

void BgLIstGrid::SetInUse(bool inUse) {
    if (engine::GameObject* mark = inUseMark.Get()) mark->SetActive(inUse);
}

std::string BgLIstGrid::LockedTip(int unlockLevel, int rightAnswers) {
    if (unlockLevel < 0) return LangProxy::Shown(TIP_LOCKED_WHEEL);
    // Held at 0 from below: level 20 with 15 right answers leaves 5, and with 25 right answers
    // leaves 0, not −5.
    const int left = unlockLevel > rightAnswers ? unlockLevel - rightAnswers : 0;
    return GameUtil::Format(LangProxy::Shown(TIP_LOCKED_GUESSED), unlockLevel, left);
}

void BgLIstGrid::OnClick() {
    if (!islock) {
        if (MenuManager* menu = MenuManager::Instance())
            menu->ShowTips(LockedTip(myhouse.unlock_level, GameData::Instance().RightMusicNumber()));
        return;
    }
    // The tab is switched before the manager is looked up, so the player gets back to the quiz
    // even when there is no manager to take the award.
    if (engine::Toggle* quizTab = gameToggle.Get()) quizTab->SetIsOn(true);
    AwardMgr* awards = AwardMgr::INSTANCE();
    if (!awards) return;
    if (isbg) {
        awards->PickBackground(myhouse);
    } else {
        awards->PickPlayer(myhouse);
    }
}
