#pragma once
// The parameter block of a UI event, copied into the pooled record at dispatch.
#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "game/util/DateTime.h"

namespace UI {
class CutoutConfig;
}

struct EventParams {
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
    // The screen-cutout settings of a view type; not owned (the view catalogue keeps them for
    // the process).
    const UI::CutoutConfig* cutoutConfig_param1 = nullptr;
};
