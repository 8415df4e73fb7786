#pragma once
// The smallest reward-server request: the app version. The battle requests extend it.
#include <cstdint>
#include <string>

struct BasePostInfo {
    std::int32_t version = 0;  // the app version text with its dots removed (1.2.3 -> 123)
};

std::string ToJsonText(const BasePostInfo& value);
