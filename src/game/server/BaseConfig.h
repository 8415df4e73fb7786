#pragma once
// Named values of the reward server's records: cash-out states, red-packet kinds, check-in
// states and check-in reward kinds.
#include <cstdint>
#include <string_view>

class BaseConfig {
public:
    // Cash-out state (status of the account and of the answers).
    static constexpr std::int32_t STATUS_RED_UNREACH = 0;    // balance below the cash-out threshold
    static constexpr std::int32_t STATUS_RED_REACH_ING = 1;  // cash-out under review
    static constexpr std::int32_t STATUS_RED_REACH_FINISH = 2;
    static constexpr std::int32_t STATUS_RED_REACH_ERROR = 3;
    static constexpr std::int32_t STATUS_RED_REACH_ING_AGAIN = 4;  // threshold reached again
    static constexpr std::string_view TEXT_RED_UNREACH = "";
    static constexpr std::string_view TEXT_RED_REACH_ING = "提现审核中";
    static constexpr std::string_view TEXT_RED_REACH_FINISH = "";

    // Kind of red packet (PostRewardInfo.type).
    static constexpr std::int32_t RED_TYPE_RED = 0;
    static constexpr std::int32_t RED_TYPE_BOX = 1;
    static constexpr std::int32_t RED_TYPE_WHEEL = 2;

    // Check-in day state.
    static constexpr std::int32_t CHECK_STATUS_CHECKED = 1;
    static constexpr std::int32_t CHECK_STATUS_TODO = 2;
    static constexpr std::int32_t CHECK_STATUS_LATER = 3;

    // Reward kind of a check-in day; only red-packet days carry an amount from the server.
    static constexpr std::int32_t CHECKIN_TYPE_RED = 0;
    static constexpr std::int32_t CHECKIN_TYPE_IRON = 1;
    static constexpr std::int32_t CHECKIN_TYPE_BOMB = 2;
    static constexpr std::int32_t CHECKIN_TYPE_FLOW = 3;
};
