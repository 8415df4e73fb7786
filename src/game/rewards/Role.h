#pragma once
// One award of the award table: a background or a music player (or a red packet, loaded but not
// used). `unlock_level` is the count of right answers at which it unlocks: 0 = owned from the
// start, negative = won on a prize wheel.
#include <cstdint>
#include <string>

struct Role {
    std::int32_t id = 0;
    std::string name;
    std::string home_sprite_path;            // resource name of its picture or player object
    std::string rololistunlock_sprite_path;  // not used: the list derives its pictures
    std::string rololistlock_sprite_path;    // not used
    std::int32_t unlock_level = 0;

    bool operator==(const Role&) const = default;
};
