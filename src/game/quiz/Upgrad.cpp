/*
 * Keeps one track's progress in HPrefs and resolves the stored ids against the Data table. Getters
 * read the store on every call, so objects with the same track name share progress. Unlocking
 * moves currID on; putting that award in use is a separate step, UpRole.
 */
#include "game/quiz/Upgrad.h"

#include "game/config/HPrefs.h"

namespace {

// These are appended to the track name, so track 红包 keeps its newest id under 红包Id. Changing
// either part loses sight of saved progress.
constexpr const char* KEY_ACCOMPLISH = "isAccomplish";
constexpr const char* KEY_CURRENT = "Id";
constexpr const char* KEY_IN_USE = "UpgradID";
constexpr std::int32_t FIRST_ID = 1;

}  // namespace

bool Upgrad::isAccomplish() const {
    return HPrefs::GetValue<std::int32_t>(Key(KEY_ACCOMPLISH), 0) == 1;
}

void Upgrad::SetIsAccomplish(bool value) {
    HPrefs::SetValue<std::int32_t>(Key(KEY_ACCOMPLISH), value ? 1 : 0);
}

std::int32_t Upgrad::currID() const {
    return HPrefs::GetValue<std::int32_t>(Key(KEY_CURRENT), FIRST_ID);
}

void Upgrad::SetCurrID(std::int32_t value) {
    HPrefs::SetValue<std::int32_t>(Key(KEY_CURRENT), value);
}

std::int32_t Upgrad::UpgradID() const {
    return HPrefs::GetValue<std::int32_t>(Key(KEY_IN_USE), FIRST_ID);
}

void Upgrad::SetUpgradID(std::int32_t value) {
    HPrefs::SetValue<std::int32_t>(Key(KEY_IN_USE), value);
}

std::int32_t Upgrad::GetNextunlock_level() {
    const Role* next = GetNextRole();
    return next ? next->unlock_level : NO_NEXT_LEVEL;
}

const Role* Upgrad::GetNextRole() {
    // Ids must run without gaps: at currID 3 with no award 4, the track counts as complete even if
    // an award 5 exists.
    const Role* next = Data.Find(currID() + 1);
    if (!next && !isAccomplish()) SetIsAccomplish(true);
    return next;
}

std::string Upgrad::GetNextunlock_name() const {
    // Looks the award up directly, because GetNextRole could mark the track complete and this
    // method is const.
    const Role* next = Data.Find(currID() + 1);
    return next ? next->name : std::string();
}

const Role* Upgrad::GetcurrRole() const {
    return Data.Find(currID());
}

const Role* Upgrad::GetUpgradRole() const {
    return Data.Find(UpgradID());
}

const Role* Upgrad::UpRole() {
    SetUpgradID(currID());
    return GetUpgradRole();
}
