#pragma once
// The parameter block of the platform's UI events; the same fields as EventParams.
#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "game/util/DateTime.h"

namespace UI {
class CutoutConfig;
}

struct stUIEventParams {
    bool isGameScene = false;
    std::int32_t int_param_type = 0;
    std::int32_t int_param1 = 0;
    std::int32_t int_param2 = 0;
    std::int64_t long_param1 = 0;
    std::int64_t long_param2 = 0;
    DateTime dateTime_param1;
    DateTime dateTime_param2;
    std::string str_param1;
    bool bool_param1 = false;
    bool bool_param2 = false;
    float float_param1 = 0.0f;
    engine::Color color_param1;
    std::string source;
    const UI::CutoutConfig* cutoutConfig_param1 = nullptr;  // not owned
};
