/*
 * Builds the default readers and holds the one shared set; each reader fetches its value when
 * called, so later changes are seen.
 */
#include "game/ads/AdPacing.h"

#include "game/config/TGameData.h"
#include "game/config/remote/NumberConfig.h"
#include "game/server/MonkeyUserData.h"

AdPacing AdPacing::Defaults() {
    AdPacing pacing;
    pacing.nextLevel = [] { return TGameData::NextLevel(); };
    pacing.totalCashFen = [] { return MonkeyUserData::Instance().totalCash; };
    pacing.adConfig = [] { return AdConfig::inst(); };
    pacing.intAdTimeDt = [] { return NumberConfig::Instance().intAdTimeDt; };
    return pacing;
}

AdPacing& AdPacing::Current() {
    static AdPacing current = Defaults();
    return current;
}

void AdPacing::Reset() {
    // Assigns into the same object, so references from Current() stay valid.
    Current() = Defaults();
}
