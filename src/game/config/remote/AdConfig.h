#pragma once
// Ad pacing: the "adConfig" section of the remote configuration.
#include <cstdint>

class AdConfig {
public:
    // Kinds of interstitial placement, each unlocked from its own player level.
    enum class IntType : std::int32_t { Type1 = 0, Type2 = 1, Type3 = 2 };

    std::int32_t ControlStep1Lv = 90;
    std::int32_t ControlStep1Value = 60;
    std::int32_t ControlStep2Lv = 95;
    std::int32_t ControlStep2Value = 30;
    std::int32_t ControlStep3Lv = 98;
    std::int32_t ControlStep3Value = 0;
    std::int32_t cdt123Level = 3;
    std::int32_t cdt45Level = 50;
    std::int32_t cdt6Level = 80;

    // The section of the configuration in force; a configuration without one gets one with the
    // defaults, kept from then on. Valid until the next configuration replaces the current one.
    static AdConfig& inst();
};
