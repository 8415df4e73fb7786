/*
 * Runs the background and player tracks: the count of right answers goes into upgradeSystem, and
 * the results go to the progress line, the background image and the player holder. An unlock waits
 * on a timer, then plays its sound, shows the award and stores it as in use only if showing it
 * worked; picks from the award list do the same without the wait. Wheel wins bypass the tracks and
 * are kept as stored flags of their own.
 */
#include "game/rewards/AwardMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/MusicManager.h"
#include "game/rewards/AwardSlider.h"
#include "game/rewards/AwardTable.h"
#include "game/rewards/SwitchBg.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace {

constexpr const char* WHEEL_KEY_SUFFIX = "Isicok";
constexpr const char* UPDATE_TAG = "AwardMgr.PassUpdata: ";

// Passes over children already being destroyed, since a player replaced a moment ago may still sit
// in the holder and would be taken for the current one.
engine::GameObject* FirstLiveChild(engine::GameObject& holder) {
    for (const auto& child : holder.Children()) {
        if (!child->IsDestroying()) return child.get();
    }
    return nullptr;
}

}  // namespace

// ---- start ----------------------------------------------------------------------------------

void AwardMgr::Start() {
    InitAward();
}

void AwardMgr::InitAward() {
    InitData();

    std::vector<Upgrad> tracks;
    // The tracks take their dictionaries by value, so a later InitData does not change the awards
    // they hold.
    tracks.emplace_back(TRACK_BG, bgdic);
    tracks.emplace_back(TRACK_BFQ, bfqdic);
    upgradeSystem.InitData(std::move(tracks));
    upgradeSystem.PromptText.clear();
    if (AwardSlider* line = awardSlider.Get()) upgradeSystem.PromptText.push_back(line->Totip_text);

    // The actions must be set before the PassUpdata at the end, which can already unlock an award
    // and call them.
    if (Upgrad* backgrounds = upgradeSystem.Find(TRACK_BG))
        backgrounds->UpgradAction = Action<>(this, &AwardMgr::OnBgUnlock);
    if (Upgrad* players = upgradeSystem.Find(TRACK_BFQ)) {
        players->UpgradAction = Action<>(this, &AwardMgr::OnBfqUnlock);
        if (const Role* inUse = players->GetUpgradRole()) ShowPlayer(inUse->home_sprite_path);
    }
    if (Upgrad* backgrounds = upgradeSystem.Find(TRACK_BG)) {
        // The stored choice is put up directly, without SwitchBg's change-over, and needs no
        // UseAward because it was just read from there.
        if (const Role* inUse = backgrounds->GetUpgradRole()) ShowBackground(inUse->home_sprite_path, false);
    }
    PassUpdata();
}

void AwardMgr::InitData() {
    AwardTable table = AwardTable::Load();
    bgdic = std::move(table.bgdic);
    bfqdic = std::move(table.bfqdic);
    hbdic = std::move(table.hbdic);
}

// ---- right answers --------------------------------------------------------------------------

void AwardMgr::PassUpdata() {
    std::string awardname;
    // Update has to come before GetNextDifference, because an unlock moves both ends of the bar.
    // With one open track and levels 2, 5 and 9, reaching 5 changes the range from 5 − 2 = 3 to 9
    // − 5 = 4.
    const std::int32_t value =
        upgradeSystem.Update(GameData::Instance().RightMusicNumber(), awardname, UPDATE_TAG);
    AwardSlider* line = awardSlider.Get();
    if (!line) return;
    line->ShowProgress(static_cast<float>(upgradeSystem.GetNextDifference()), static_cast<float>(value),
                       BAR_SECONDS);
    // Stays −1 when awardname is empty or unknown; then, or when totip_image is too short, the
    // line keeps the sign it has.
    int sign = -1;
    if (awardname == UpgradeSystem::TRACK_RED_PACKET) {
        sign = SIGN_RED_PACKET;
    } else if (awardname == TRACK_BG) {
        sign = SIGN_BACKGROUND;
    } else if (awardname == TRACK_BFQ) {
        sign = SIGN_PLAYER;
    }
    if (sign >= 0 && sign < static_cast<int>(totip_image.size()))
        line->ShowSign(totip_image[static_cast<size_t>(sign)]);
}

void AwardMgr::OnBgUnlock() {
    const Upgrad* backgrounds = upgradeSystem.Find(TRACK_BG);
    const Role* unlocked = backgrounds ? backgrounds->GetcurrRole() : nullptr;
    if (!unlocked) return;
    if (GameManager* quiz = GameManager::Instance()) quiz->PauseMusic(true);
    // The award's id, path and name are copied now, because the track's newest award may be
    // another one when the timer fires. The sound comes before the picture, so the paused song is
    // asked to resume even if the background cannot be shown.
    CtripAction(UNLOCK_DELAY,
                [this, id = unlocked->id, path = unlocked->home_sprite_path, name = unlocked->name] {
                    PlayUnlockSound();
                    if (!ShowBackground(path, true)) return;
                    UseAward(TRACK_BG, id);
                    Announce(TEXT_UNLOCKED_BACKGROUND, name);
                });
}

void AwardMgr::OnBfqUnlock() {
    const Upgrad* players = upgradeSystem.Find(TRACK_BFQ);
    const Role* unlocked = players ? players->GetcurrRole() : nullptr;
    if (!unlocked) return;
    if (GameManager* quiz = GameManager::Instance()) quiz->PauseMusic(true);
    // Follows the same course as OnBgUnlock, again with copies, but swaps the player object in the
    // holder.
    CtripAction(UNLOCK_DELAY,
                [this, id = unlocked->id, path = unlocked->home_sprite_path, name = unlocked->name] {
                    PlayUnlockSound();
                    if (!ShowPlayer(path)) return;
                    UseAward(TRACK_BFQ, id);
                    Announce(TEXT_UNLOCKED_PLAYER, name);
                });
}

void AwardMgr::Announce(const char* textKey, const std::string& awardName) {
    // The text table is asked first and the name filled in afterwards, so the look-up key stays
    // the same for every award.
    const std::string text = GameUtil::Format(LangProxy::Shown(textKey), awardName);
    if (MenuManager* menu = MenuManager::Instance()) menu->ShowTips(text);
}

// ---- the award list -------------------------------------------------------------------------

void AwardMgr::PickBackground(const Role& role) {
    PlayUnlockSound();
    // Stored only after a successful change, so a picture that cannot be loaded never replaces the
    // stored choice.
    if (ShowBackground(role.home_sprite_path, true)) UseAward(TRACK_BG, role.id);
}

void AwardMgr::PickPlayer(const Role& role) {
    if (GameManager* quiz = GameManager::Instance()) quiz->StopMusic();
    PlayUnlockSound();
    if (ShowPlayer(role.home_sprite_path)) UseAward(TRACK_BFQ, role.id);
}

void AwardMgr::UseAward(const char* track, std::int32_t id) {
    if (Upgrad* found = upgradeSystem.Find(track)) {
        found->SetUpgradID(id);
    } else {
        // Without a built track, a temporary Upgrad of the same name still writes the same stored
        // key.
        Upgrad(track, {}).SetUpgradID(id);
    }
}

// ---- showing awards -------------------------------------------------------------------------

bool AwardMgr::ShowBackground(const std::string& homeSpritePath, bool animated) {
    engine::Image* image = bg_image.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (!image || !resources) return false;
    const std::string path = BG_FOLDER + homeSpritePath;
    auto sprite = resources->Find<engine::Sprite>(path);
    if (!sprite) {
        engine::LogWarning("AwardMgr: background '{}' cannot be shown ({}); the old one stays", path,
                           sprite.ErrorMessage());
        return false;
    }
    // Without a SwitchBg on the image, an animated change falls back to the direct one.
    SwitchBg* switcher = animated ? image->GetComponent<SwitchBg>() : nullptr;
    if (switcher) {
        switcher->Switch(sprite.Value());
    } else {
        SwitchBg::Put(*image, sprite.Value());
    }
    return true;
}

bool AwardMgr::ShowPlayer(const std::string& homeSpritePath) {
    engine::GameObject* holder = _transform.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (!holder || !resources) return false;
    const std::string path = BFQ_FOLDER + homeSpritePath;
    auto player = resources->Find<engine::Template>(path);
    if (!player) {
        engine::LogWarning("AwardMgr: player '{}' cannot be shown ({}); the old one stays", path,
                           player.ErrorMessage());
        return false;
    }
    // Looked up before Instantiate adds the new player to the same holder, and destroyed only once
    // that has worked, so a failure leaves the old player in place.
    engine::GameObject* old = FirstLiveChild(*holder);
    auto made = player.Value()->Instantiate(holder, *resources);
    if (!made) {
        engine::LogWarning("AwardMgr: player '{}' cannot be shown ({}); the old one stays", path,
                           made.ErrorMessage());
        return false;
    }
    // Being first is what lets FirstLiveChild find this player at the next change; otherwise
    // another child of the holder could be destroyed in its place.
    made.Value()->SetAsFirstSibling();
    if (old) engine::Destroy(old);
    return true;
}

void AwardMgr::PlayUnlockSound() {
    float jingle = 0.0f;
    if (MusicManager* sounds = MusicManager::Instance()) {
        sounds->Init();
        sounds->SetVolume(1.0f, 1.0f);
        sounds->PlaySound(SOUND_UNLOCK, 1.0f);
        if (engine::AudioClipPtr clip = sounds->GetAudioClip(SOUND_UNLOCK)) jingle = clip->Length();
    }
    // Timed to the clip's length; without a sound manager or clip the delay is 0.
    CtripAction(jingle, &AwardMgr::ResumeSong);
}

void AwardMgr::ResumeSong() {
    // Not while a result panel is up: the song stays faded out for it.
    GameManager* quiz = GameManager::Instance();
    // Checked when the timer fires, not when it is set, because a result panel may open or close
    // during the sound.
    if (quiz && quiz->OpenResult() == GameManager::Result::None) quiz->PlayMusic(true);
}

engine::TimerHandle AwardMgr::CtripAction(float time, std::function<void()> action) {
    return GetEngine().GetScheduler().After(time, std::move(action), this);
}

// ---- wheel wins -----------------------------------------------------------------------------

std::string AwardMgr::WheelKey(std::string_view track, std::int32_t id) {
    // Track "T" with id −2 gives "T-2Isicok"; the minus sign is part of the key.
    std::string key(track);
    key += std::to_string(id);
    key += WHEEL_KEY_SUFFIX;
    return key;
}

bool AwardMgr::IsWheelWon(std::string_view track, std::int32_t id) {
    return HPrefs::GetValue<std::int32_t>(WheelKey(track, id)) != 0;
}

void AwardMgr::WinWheelAward(std::string_view track) {
    // Negated because wheel ids run downwards from 0: a draw of 4 is award −4. Earlier wins are
    // not looked at, so a repeated draw just writes the same 1 again.
    const std::int32_t id = -engine::Random::Range(0, WHEEL_AWARDS);
    HPrefs::SetValue<std::int32_t>(WheelKey(track, id), 1);
}

bool AwardMgr::AllWheelAwardsWon(std::string_view track) {
    // Covers ids 0 down to 1 − WHEEL_AWARDS and stops at the first one not won.
    for (std::int32_t id = 0; id > -WHEEL_AWARDS; --id) {
        if (!IsWheelWon(track, id)) return false;
    }
    return true;
}

void AwardMgr::unlockBgAward() {
    WinWheelAward(TRACK_BG);
}

void AwardMgr::unlockBfqAward() {
    WinWheelAward(TRACK_BFQ);
}

bool AwardMgr::isAllUnlockBg() const {
    return AllWheelAwardsWon(TRACK_BG);
}

bool AwardMgr::isAllUnlockBfq() const {
    return AllWheelAwardsWon(TRACK_BFQ);
}

// ---- dictionaries ---------------------------------------------------------------------------

const RoleDictionary& AwardMgr::Bgdic() {
    // Each of these three getters reloads all three dictionaries, so it works before Start has
    // run. References returned earlier then show the reloaded contents, and pointers to single
    // entries must not be kept across a call.
    InitData();
    return bgdic;
}

const RoleDictionary& AwardMgr::Bfqdic() {
    InitData();
    return bfqdic;
}

const RoleDictionary& AwardMgr::Hbdic() {
    InitData();
    return hbdic;
}
