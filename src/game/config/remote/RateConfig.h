#pragma once
// The rating prompt: the "rateConfig" section of the remote configuration.
#include <cstdint>

class RateConfig {
public:
    bool isEnable = true;
    std::int32_t APP_RATE_WEEK_PARAMT = 3;
    std::int32_t APP_RATE_UNLOCK_PARAMT = 7;

    // The section of the configuration in force; a configuration without one gets one with the
    // defaults, kept from then on. Valid until the next configuration replaces the current one.
    static RateConfig& inst();
};
