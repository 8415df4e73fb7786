#pragma once
// One unlock track of the level-upgrade tracker: a numbered list of awards (ids 1, 2, 3 …) that
// unlock one after another, each at its own count of right answers. The track's progress lives
// only in three stored ints named after the track:
//   name + "isAccomplish"  1 once a look-up found no award after the newest one (default 0)
//   name + "Id"            id of the newest unlocked award (default 1)
//   name + "UpgradID"      id of the award the player uses (default 1)
// A track never reopens once complete (unless the keys are deleted).
#include <cstdint>
#include <string>

#include "game/rewards/RoleDictionary.h"
#include "game/util/Action.h"

class Upgrad {
public:
    // Stands for "no next unlock".
    static constexpr std::int32_t NO_NEXT_LEVEL = 10000000;

    Upgrad() = default;
    Upgrad(std::string trackName, RoleDictionary awards)
        : name(std::move(trackName)), Data(std::move(awards)) {}

    std::string name;       // also the prefix of the stored keys
    RoleDictionary Data;    // the awards by id
    Action<> UpgradAction;  // called when an award of this track unlocks

    // ---- stored progress ---------------------------------------------------------------------
    bool isAccomplish() const;
    void SetIsAccomplish(bool value);
    std::int32_t currID() const;
    void SetCurrID(std::int32_t value);
    std::int32_t UpgradID() const;
    void SetUpgradID(std::int32_t value);

    // The unlock level of the award after the newest one; NO_NEXT_LEVEL (and the track marked
    // complete) when there is none.
    std::int32_t GetNextunlock_level();
    // The award after the newest one; null (and the track marked complete) when there is none.
    const Role* GetNextRole();
    // Its name; empty when there is none.
    std::string GetNextunlock_name() const;
    // The newest unlocked award, and the one in use; null when the table has no such id.
    const Role* GetcurrRole() const;
    const Role* GetUpgradRole() const;
    // Puts the newest unlocked award in use and returns it.
    const Role* UpRole();

private:
    std::string Key(const char* suffix) const { return name + suffix; }
};
