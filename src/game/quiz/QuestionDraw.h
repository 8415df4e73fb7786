#pragma once
// Draws the names of the next question from the two pools of the song catalogue: the right pool
// (names not yet asked in this pass) and the wrong pool (names not yet offered as a wrong option in
// this pass). A pool that has fallen to three names or fewer is refilled first from the accepted
// names of the active list, and the names left in it are dropped.
//
// The right title is drawn uniformly and taken out of its pool; three wrong titles are drawn
// uniformly from the wrong pool, drawing again (without taking it out) whenever the right title
// comes up; the right title goes into slot 3; then every slot i = 0…3 in turn swaps with a slot
// drawn uniformly from all four.
#include <array>
#include <optional>
#include <string>
#include <vector>

class QuestionDraw {
public:
    static constexpr int POOL_REFILL_AT = 3;  // a pool this small or smaller is refilled

    // Refills `pool` from the accepted names of `activeList` when it holds POOL_REFILL_AT names or
    // fewer. Returns whether it did.
    static bool RefillIfLow(std::vector<std::string>& pool, const std::vector<std::string>& activeList);

    // The right title of the new question, with all four titles in `slots`; nothing (and the
    // pools as the refills left them) when the question cannot be filled. A wrong pool that holds
    // fewer than three names other than the right title is refilled at once rather than drawn
    // from for ever.
    static std::optional<std::string> Draw(std::vector<std::string>& rightPool,
                                           std::vector<std::string>& wrongPool,
                                           const std::vector<std::string>& activeList,
                                           std::array<std::string, 4>& slots);

    // The slot swaps, with the draws they take.
    static void Shuffle(std::array<std::string, 4>& slots);
};
