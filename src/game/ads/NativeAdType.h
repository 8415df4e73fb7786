#pragma once
// The kinds of native-ad slot a view may reserve; numbered as layout files store them.
#include <cstdint>

enum class NativeAdType : std::int32_t {
    None = 0,
    Banner = 1,
    LevelComplete = 2,  // the native card
};
