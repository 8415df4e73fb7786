/*
 * Keeps the device identity in the preferences as JSON text; an empty or unreadable entry loads as
 * none.
 */
#include "game/server/PostUserInfo.h"

#include "game/config/HPrefs.h"

std::optional<PostUserInfo> PostUserInfo::Load() {
    const std::string text = HPrefs::GetString(KEY_POSTUSERINFO);
    if (text.empty()) return std::nullopt;
    return PostUserInfoFromJson(text);
}

// Unlike MonkeyUserData::SaveData, this makes no flush call of its own.
void PostUserInfo::Store() const {
    HPrefs::SetString(KEY_POSTUSERINFO, ToJsonText(*this));
}
