#include "game/rewards/LuckySpinManager.h"

#include "game/config/FilePrefs.h"
#include "game/config/remote/GameConfig.h"
#include "game/ui/LangProxy.h"
#include "game/util/DateTime.h"
#include "game/util/GameUtil.h"

std::int64_t LuckySpinManager::NowSeconds() {
    return GameUtil::TotalSeconds(DateTime::Now());
}

std::int64_t LuckySpinManager::LeftSeconds() const {
    // Never stored: the default is the cool-down itself, a moment long past.
    const std::int64_t next = FilePrefs::GetLong(KEY_NEXT_SPIN_TIME, GameConfig::inst().MaxSpinTimeDt);
    return next - NowSeconds();
}

std::string LuckySpinManager::getLeftTimeStr() const {
    const std::int64_t left = LeftSeconds();
    if (left < 1) return {};
    return GameUtil::Format(LangProxy::Shown(TEXT_LEFT), left);
}

void LuckySpinManager::SaveNextTime() {
    FilePrefs::SetLong(KEY_NEXT_SPIN_TIME, NowSeconds() + GameConfig::inst().MaxSpinTimeDt);
}
