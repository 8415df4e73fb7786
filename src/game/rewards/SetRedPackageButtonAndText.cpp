/*
 * Turns the right-answer count, the milestone table and the current index from GameData into the
 * progress text; the table must hold at least one entry, since the first is read before any check.
 */
#include "game/rewards/SetRedPackageButtonAndText.h"

#include <cstdint>

#include "game/config/GameData.h"

std::string SetRedPackageButtonAndText::Line() const {
    const GameData& data = GameData::Instance();
    const auto& milestones = data.moneyMusicNumber;
    const auto count = static_cast<std::int32_t>(milestones.size());
    const std::int32_t index = data.MoneyMusicNumberIndex();
    // Index 0, and a negative one from damaged data, read as the first milestone.
    std::int32_t done = data.RightMusicNumber();
    std::int32_t goal = milestones[0];
    if (index >= count) {
        done = goal = milestones.back();
    } else if (index > 0) {
        // With milestones 5 and 12 and 7 right answers, index 1 gives 2/7.
        const std::int32_t stepStart = milestones[static_cast<size_t>(index - 1)];
        done -= stepStart;
        goal = milestones[static_cast<size_t>(index)] - stepStart;
    }
    return std::to_string(done) + "/" + std::to_string(goal);
}
