#pragma once
// Red-packet odds and the scrolling cash-out notice: the "monkeyConfig" section of the remote
// configuration. Amount steps are in yuan; rates are chances in [0, 1].
#include <cstdint>

class MonkeyConfig {
public:
    double defaultRate = 0.25;  // at or below ControlStep1Lv yuan
    std::int32_t ControlStep1Lv = 90;
    double ControlStep1Value = 0.25;
    std::int32_t ControlStep1Number = 6;  // pity limit below step 1: the n-th roll always hits
    std::int32_t ControlStep2Lv = 96;
    double ControlStep2Value = 0.25;
    std::int32_t ControlStep3Lv = 98;
    double ControlStep3Value = 0.25;
    std::int32_t ControlStep4Lv = 99;
    double ControlStep4Value = 0.25;
    bool ActiveNotice = true;      // the scrolling cash-out notice runs
    double RedPackMinValue = 100;  // yuan; amounts shown in that notice
    double RedPackMaxValue = 150;

    // The section of the configuration in force; a configuration without one gets one with the
    // defaults, kept from then on. Valid until the next configuration replaces the current one.
    static MonkeyConfig& inst();
};
