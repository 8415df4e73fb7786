#pragma once
// The cached seven-day check-in calendar. Asks the server for it after each login and at each
// change of calendar day, at most one request at a time.
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/launch/MonoSingleton.h"
#include "game/server/CheckinInfo.h"

class LoginSystem : public MonoSingleton<LoginSystem> {
public:
    // The amount shown for day index i when that day is not a red-packet day; -1 = nothing.
    static constexpr std::array<std::int32_t, 7> RewardList = {20000, 20000, -1, 30000, -1, 40000, -1};

    // The last received calendar; none before the first answer and after a failed one.
    std::optional<std::vector<CheckinInfo>> CheckinInfos;
    bool isRequesting = false;

    void RequestData();
    void OnCheckHistory(const std::any& payload);

    bool IsLoadingSuccess() const;
    // False without a calendar and while any day is still ahead.
    bool HasCheckInComplete() const;
    // The first day due today, in calendar order.
    std::optional<CheckinInfo> GetTodoInfo() const;
    bool HasCheckIn() const;

protected:
    void onAwake() override;
    void OnDestroy() override;

private:
    void OnTomorrowComming(const std::any& payload);
};
