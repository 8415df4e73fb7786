#pragma once
// The quiz scene's awards: the background picture and the music player the player can change.
// Backgrounds and players unlock one after another as right answers add up (the level-upgrade
// tracker's "背景" and "播放器" tracks over the award table), six of each kind are won on the
// prize wheel, and the first of each is owned from the start.
//
// At start it loads the award table, sets up the tracker, shows the background and the player in
// use and runs PassUpdata, which the quiz calls again after every right answer: it unlocks what
// is due, fills the next-award line and moves its bar. An unlock pauses the song, and 1.2 s of
// game time later plays the unlock sound, shows the new background (or player) and makes it the
// one in use; the song comes back once the sound is over. A tip toast names what was unlocked.
//
// Stored ints: the tracks' "背景Id", "背景UpgradID", "背景isAccomplish" (and the same for
// "播放器"), and the wheel wins "背景{id}Isicok" / "播放器{id}Isicok" (1 = won) for ids 0 … −5.
// A background or player whose resource is missing is logged and the old one stays.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Sprite.h"
#include "game/launch/SceneSingleton.h"
#include "game/quiz/UpgradeSystem.h"
#include "game/rewards/RoleDictionary.h"

class AwardSlider;
namespace engine {
class GameObject;
class Image;
class Toggle;
}  // namespace engine

class AwardMgr : public SceneSingleton<AwardMgr> {
public:
    static constexpr const char* TRACK_BG = UpgradeSystem::TRACK_BACKGROUND;
    static constexpr const char* TRACK_BFQ = UpgradeSystem::TRACK_PLAYER;
    static constexpr const char* BG_FOLDER = "bg/";    // background sprites
    static constexpr const char* BFQ_FOLDER = "Bfq/";  // music-player templates
    static constexpr const char* SOUND_UNLOCK = "Sound/bgup";
    // The unlock announcements (through the text table; {0} is the award's name).
    static constexpr const char* TEXT_UNLOCKED_BACKGROUND = "恭喜解锁新场景「{0}」";
    static constexpr const char* TEXT_UNLOCKED_PLAYER = "恭喜解锁新播放器「{0}」";
    static constexpr float UNLOCK_DELAY = 1.2f;  // seconds of game time from the unlock to the switch
    static constexpr float BAR_SECONDS = 0.5f;
    static constexpr std::int32_t WHEEL_AWARDS = 6;  // ids 0, −1 … −5 of each kind
    // totip_image slots.
    static constexpr int SIGN_RED_PACKET = 0;
    static constexpr int SIGN_BACKGROUND = 1;
    static constexpr int SIGN_PLAYER = 2;

    // ---- scene fields -------------------------------------------------------------------------
    engine::Ref<AwardSlider> awardSlider;
    engine::Ref<engine::Image> bg_image;         // the quiz background (with a SwitchBg)
    std::vector<engine::SpritePtr> totip_image;  // next-award signs: red packet, background, player
    engine::Ref<engine::GameObject> _transform;  // holder whose first child is the player object
    engine::Ref<engine::Toggle> toggle;          // the quiz's main tab

    UpgradeSystem upgradeSystem;

    // ---- calls ----------------------------------------------------------------------------------
    void InitAward();
    // Reads the award table again.
    void InitData();
    // After every right answer, once the right-answer counter has been raised.
    void PassUpdata();

    // A wheel win: one of the six wheel awards of the kind, at random (a repeat wins nothing new).
    void unlockBgAward();
    void unlockBfqAward();
    bool isAllUnlockBg() const;
    bool isAllUnlockBfq() const;

    // The award dictionaries by kind, read again from the table first.
    const RoleDictionary& Bgdic();
    const RoleDictionary& Bfqdic();
    const RoleDictionary& Hbdic();

    // Runs `action` after `time` seconds of game time, unless this manager is gone by then.
    engine::TimerHandle CtripAction(float time, std::function<void()> action);

    // A pick in the award list: plays the unlock sound, shows the award and makes it the one in use.
    void PickBackground(const Role& role);
    void PickPlayer(const Role& role);

    // The stored key of a wheel win ("背景-2Isicok") and whether it is won.
    static std::string WheelKey(std::string_view track, std::int32_t id);
    static bool IsWheelWon(std::string_view track, std::int32_t id);

protected:
    void Start() override;

private:
    void OnBgUnlock();
    void OnBfqUnlock();
    // Switches the background (through SwitchBg when animated); false when it cannot be shown.
    bool ShowBackground(const std::string& homeSpritePath, bool animated);
    // Replaces the first child of _transform by the player's template; false when it cannot.
    bool ShowPlayer(const std::string& homeSpritePath);
    void UseAward(const char* track, std::int32_t id);
    // The unlock sound at full volume; the song, paused for it, comes back when it is over.
    void PlayUnlockSound();
    static void Announce(const char* textKey, const std::string& awardName);
    static void ResumeSong();
    static void WinWheelAward(std::string_view track);
    static bool AllWheelAwardsWon(std::string_view track);

    RoleDictionary bgdic;
    RoleDictionary bfqdic;
    RoleDictionary hbdic;
};
