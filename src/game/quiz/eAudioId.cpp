/*
 * Turns a sound id into its name by using the enum value as an index, so NAMES must keep the
 * enum's order.
 */
#include "game/quiz/eAudioId.h"

#include <array>

std::string_view AudioIdName(eAudioId id) {
    static constexpr std::array<std::string_view, 10> NAMES{"bgm",      "button",   "go321", "drag", "failed",
                                                            "game_bgm", "getmoney", "peak",  "win",  "spin"};
    // A negative id becomes a huge unsigned index, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(id);
    return index < NAMES.size() ? NAMES[index] : std::string_view();
}
