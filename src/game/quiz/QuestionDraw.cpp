/*
 * Fills a question's four slots from two pools that the caller owns and that shrink from one
 * question to the next. Draw refills low pools, picks the right title, takes three others from the
 * wrong pool and shuffles the result.
 */
#include "game/quiz/QuestionDraw.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/quiz/MusicNameList.h"

namespace {

// Counts entries, not distinct names: a name that stands twice in the pool counts twice.
int CountOthers(const std::vector<std::string>& pool, const std::string& name) {
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [&](const std::string& n) { return n != name; }));
}

}  // namespace

// True says only that the pool was replaced; it can still be short or empty when the active list
// has few accepted names.
bool QuestionDraw::RefillIfLow(std::vector<std::string>& pool, const std::vector<std::string>& activeList) {
    if (static_cast<int>(pool.size()) > POOL_REFILL_AT) return false;
    pool = MusicNameList::Accepted(activeList);
    return true;
}

std::optional<std::string> QuestionDraw::Draw(std::vector<std::string>& rightPool,
                                              std::vector<std::string>& wrongPool,
                                              const std::vector<std::string>& activeList,
                                              std::array<std::string, 4>& slots) {
    RefillIfLow(rightPool, activeList);
    RefillIfLow(wrongPool, activeList);
    if (rightPool.empty()) return std::nullopt;

    // The upper bound of the integer Range is exclusive, so the index always lies inside the pool.
    // The title is copied because the erase below removes its entry.
    const int rightIndex = engine::Random::Range(0, static_cast<int>(rightPool.size()));
    std::string right = rightPool[static_cast<size_t>(rightIndex)];
    // The wrong draw below only ends once three other names have come up: refuse a pool that
    // cannot give them instead of spinning on it.
    if (CountOthers(wrongPool, right) < 3) {
        wrongPool = MusicNameList::Accepted(activeList);
        if (CountOthers(wrongPool, right) < 3) return std::nullopt;
    }
    // Erased only after the wrong pool has proved sufficient, so a refused question does not use
    // up its right title.
    rightPool.erase(rightPool.begin() + rightIndex);

    // The slot advances only when a name is taken; drawing the right title just repeats the draw.
    // The check above guarantees three usable entries, one for each pass that erases.
    for (int slot = 0; slot < 3;) {
        const int index = engine::Random::Range(0, static_cast<int>(wrongPool.size()));
        if (wrongPool[static_cast<size_t>(index)] == right) continue;
        slots[static_cast<size_t>(slot)] = wrongPool[static_cast<size_t>(index)];
        wrongPool.erase(wrongPool.begin() + index);
        ++slot;
    }
    slots[3] = right;
    Shuffle(slots);
    return right;
}

// Takes four random draws, one per slot, even when a slot swaps with itself.
void QuestionDraw::Shuffle(std::array<std::string, 4>& slots) {
    // Not Fisher–Yates: each slot swaps with any of the four, itself included.
    for (size_t i = 0; i < slots.size(); ++i) {
        const int j = engine::Random::Range(0, static_cast<int>(slots.size()));
        std::swap(slots[i], slots[static_cast<size_t>(j)]);
    }
}
