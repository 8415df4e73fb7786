#pragma once
// The level-upgrade tracker: several unlock tracks (Upgrad) stepped by the count of right answers.
// After every right answer Update unlocks the award of every track whose next level equals the
// count exactly (a count that jumps past a level does not unlock it), names the track of the
// nearest next unlock, writes the prompt line into the prompt labels and gives the progress bar's
// value; GetNextDifference gives the bar's range. The bar runs from the highest level already
// unlocked on any track to the nearest next unlock.
//
// The prompt line is rich text (red, size 40 for the count and the award):
//   继续猜对<color=red><size=40>3</size></color>首歌，升级<color=red><size=40>场景</size></color>
// and "您已完全解锁" once every track is complete.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/quiz/Upgrad.h"
#include "game/util/Action.h"

namespace engine {
class Text;
}

class UpgradeSystem {
public:
    // The track names the prompt knows.
    static constexpr const char* TRACK_RED_PACKET = "红包";
    static constexpr const char* TRACK_BACKGROUND = "背景";
    static constexpr const char* TRACK_PLAYER = "播放器";
    static constexpr const char* ALL_UNLOCKED = "您已完全解锁";

    std::vector<engine::Ref<engine::Text>> PromptText;  // labels that receive the prompt line
    // The tracks in the order given; names are unique (a later one of the same name replaces).
    std::vector<Upgrad> UpgradeDictionary;
    Action<> NoUpgradeAction;  // after an update that unlocked nothing
    Action<> UpgradeAction;    // after every single unlock

    void InitData(std::vector<Upgrad> tracks);
    // The track of that name; null when there is none.
    Upgrad* Find(std::string_view name);

    // Unlocks what is due at `currlevelid` right answers, sets `awardname` to the track of the
    // nearest next unlock (empty when every track is complete), writes the prompt and returns the
    // bar's value (1 when every track is complete). `test` prefixes the log line of each unlock.
    std::int32_t Update(std::int32_t currlevelid, std::string& awardname, std::string_view test);
    // The bar's range: the nearest next unlock level minus the highest unlocked level; 1 when
    // every track is complete.
    std::int32_t GetNextDifference();
    // Writes the prompt for `upgradeId` more right answers towards `upgrad`'s next award; with
    // upgradeId −1 or no track, "您已完全解锁". A track name the prompt does not know leaves the
    // labels as they are.
    void UpdataText(std::int32_t upgradeId, const Upgrad* upgrad);

    // The prompt text itself; empty for a track name the prompt does not know.
    static std::string PromptFor(std::int32_t upgradeId, const Upgrad* upgrad);

private:
    // The open track with the smallest next unlock level (the later one on a tie), with that
    // level; null when every track is complete. Tracks found to have no next award are marked
    // complete on the way.
    Upgrad* NearestNext(std::int32_t& level);
    void WritePrompt(const std::string& text);
};
