/*
 * Stores the moment the next spin is allowed and turns the time left until then into label text.
 */
#include "game/rewards/LuckySpinManager.h"

#include "game/config/FilePrefs.h"
#include "game/config/remote/GameConfig.h"
#include "game/ui/LangProxy.h"
#include "game/util/DateTime.h"
#include "game/util/GameUtil.h"

std::int64_t LuckySpinManager::NowSeconds() {
    return GameUtil::TotalSeconds(DateTime::Now());
}

std::int64_t LuckySpinManager::NextTime() const {
    // Never stored: the default is the cool-down itself, a moment long past.
    return FilePrefs::GetLong(KEY_NEXT_SPIN_TIME, GameConfig::inst().MaxSpinTimeDt);
}

std::string LuckySpinManager::LeftTimeStr(std::int64_t left) {
    if (left < 1) return {};
    return GameUtil::Format(LangProxy::Shown(TEXT_LEFT), left);
}

std::string LuckySpinManager::getLeftTimeStr() const {
    return LeftTimeStr(LeftSeconds());
}

void LuckySpinManager::SaveNextTime() {
    // Counts from now and replaces the old moment: with a cool-down of 60, saving at 1000 stores
    // 1060, so 1059 still shows one second and 1060 none.
    FilePrefs::SetLong(KEY_NEXT_SPIN_TIME, NowSeconds() + GameConfig::inst().MaxSpinTimeDt);
}
