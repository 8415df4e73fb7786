#include "devserver/DailyLimits.h"

#include "devserver/Database.h"
#include "devserver/RedPacketPolicy.h"

namespace devserver {

int32_t DailyMaxOf(int64_t type) {
    switch (type) {
        case RED_TYPE_RED:
            return VIDEO_MAX;
        case RED_TYPE_BOX:
            return BONUS_MAX;
        case RED_TYPE_WHEEL:
            return WHEEL_MAX;
        default:
            return 0;
    }
}

int32_t BankedToday(Database& db, int64_t accountId, int64_t day, int64_t type) {
    auto count =
        db.Prepare("SELECT COUNT(*) FROM banked_packets WHERE account_id = ?1 AND day = ?2 AND type = ?3");
    count.Bind(1, accountId).Bind(2, day).Bind(3, type);
    count.Step();
    return static_cast<int32_t>(count.Int(0));
}

}  // namespace devserver
