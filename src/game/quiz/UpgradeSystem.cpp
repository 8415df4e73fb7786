/*
 * Steps every unlock track by the count of right answers, then works out what the prompt and the
 * progress bar show. Update first unlocks awards and fires the callbacks, and only then asks
 * NearestNext for the closest remaining award, so its results reflect the new progress. Even the
 * bar's range goes through NearestNext, which can mark tracks complete in the store. The tracks
 * keep their own progress there; this class holds the list, the labels and the callbacks.
 */
#include "game/quiz/UpgradeSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ui/LangProxy.h"

namespace {

constexpr const char* PROMPT_LEAD = "继续猜对";
constexpr const char* PROMPT_GAIN = "首歌，获得";
constexpr const char* PROMPT_UPGRADE = "首歌，升级";
constexpr const char* AWARD_RED_PACKET = "红包";
constexpr const char* AWARD_BACKGROUND = "场景";
constexpr const char* AWARD_PLAYER = "播放器";
constexpr const char* MARK_OPEN = "<color=red><size=40>";
constexpr const char* MARK_CLOSE = "</size></color>";
constexpr const char* LOG_UNLOCK = "调用更新方法";

}  // namespace

void UpgradeSystem::InitData(std::vector<Upgrad> tracks) {
    UpgradeDictionary.clear();
    for (Upgrad& track : tracks) {
        // A repeated name takes over the earlier track's position, and position decides ties in
        // NearestNext.
        if (Upgrad* same = Find(track.name)) {
            *same = std::move(track);
        } else {
            UpgradeDictionary.push_back(std::move(track));
        }
    }
}

// The pointer leads into the vector, so it must not be kept across InitData, which rebuilds the
// list.
Upgrad* UpgradeSystem::Find(std::string_view name) {
    for (Upgrad& track : UpgradeDictionary) {
        if (track.name == name) return &track;
    }
    return nullptr;
}

std::int32_t UpgradeSystem::Update(std::int32_t currlevelid, std::string& awardname, std::string_view test) {
    bool unlocked = false;
    for (Upgrad& track : UpgradeDictionary) {
        // Looked up once per track, so one call unlocks at most one award on each track.
        const Role* next = track.GetNextRole();
        if (!next || next->unlock_level != currlevelid) continue;
        // Stored before the callbacks run, so they already see this award as the newest.
        track.SetCurrID(next->id);
        unlocked = true;
        if (track.UpgradAction) track.UpgradAction();
        engine::LogDebug("{}{}", test, LOG_UNLOCK);
        if (UpgradeAction) UpgradeAction();
    }
    if (!unlocked && NoUpgradeAction) NoUpgradeAction();

    std::int32_t level = 0;
    Upgrad* next = NearestNext(level);
    if (!next) {
        awardname.clear();
        UpdataText(-1, nullptr);
        return 1;
    }
    awardname = next->name;
    UpdataText(level - currlevelid, next);
    // Comes to the count minus the highest unlocked level. With levels 5 unlocked and 10 next, a
    // count of 7 gives 5 + 7 - 10 = 2, on a range of 5.
    return GetNextDifference() + currlevelid - level;
}

std::int32_t UpgradeSystem::GetNextDifference() {
    std::int32_t nextLevel = 0;
    // Update returns 1 in this case too, so the bar stands at 1 of 1, which is full, and the range
    // is not zero.
    if (!NearestNext(nextLevel)) return 1;
    const Role* top = nullptr;
    // Completed tracks are included, since the highest level unlocked so far may belong to one of
    // them.
    for (const Upgrad& track : UpgradeDictionary) {
        const Role* current = track.GetcurrRole();
        if (current && (!top || current->unlock_level >= top->unlock_level)) top = current;
    }
    return nextLevel - (top ? top->unlock_level : 0);
}

void UpgradeSystem::UpdataText(std::int32_t upgradeId, const Upgrad* upgrad) {
    const std::string text = PromptFor(upgradeId, upgrad);
    if (!text.empty()) WritePrompt(text);
}

std::string UpgradeSystem::PromptFor(std::int32_t upgradeId, const Upgrad* upgrad) {
    if (upgradeId == -1 || !upgrad) return LangProxy::Shown(ALL_UNLOCKED);
    const char* gain = nullptr;
    const char* award = nullptr;
    if (upgrad->name == TRACK_RED_PACKET) {
        gain = PROMPT_GAIN;
        award = AWARD_RED_PACKET;
    } else if (upgrad->name == TRACK_BACKGROUND) {
        gain = PROMPT_UPGRADE;
        award = AWARD_BACKGROUND;
    } else if (upgrad->name == TRACK_PLAYER) {
        gain = PROMPT_UPGRADE;
        award = AWARD_PLAYER;
    } else {
        // The empty result tells UpdataText to skip writing.
        return {};
    }
    std::string text = LangProxy::Shown(PROMPT_LEAD);
    text += MARK_OPEN;
    text += std::to_string(upgradeId);
    text += MARK_CLOSE;
    text += LangProxy::Shown(gain);
    text += MARK_OPEN;
    text += LangProxy::Shown(award);
    text += MARK_CLOSE;
    return text;
}

Upgrad* UpgradeSystem::NearestNext(std::int32_t& level) {
    Upgrad* nearest = nullptr;
    for (Upgrad& track : UpgradeDictionary) {
        // The stored mark is trusted without a look-up, so awards added to a completed track later
        // are not considered here.
        if (track.isAccomplish()) continue;
        const Role* next = track.GetNextRole();
        if (!next) continue;
        // The incoming level is not compared until a first track is found. With next levels 10, 8
        // and 8, the third track wins because an equal level replaces the earlier one.
        if (!nearest || next->unlock_level <= level) {
            nearest = &track;
            level = next->unlock_level;
        }
    }
    return nearest;
}

void UpgradeSystem::WritePrompt(const std::string& text) {
    for (const engine::Ref<engine::Text>& label : PromptText) {
        if (engine::Text* shown = label.Get()) shown->SetText(text);
    }
}
