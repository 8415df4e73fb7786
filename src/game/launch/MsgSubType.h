/*
 * Numbers the sub-kinds carried by bus posts and turns them into text. NameOf finds the name in a
 * table that runs parallel to the enumeration, and ToString builds on it, using the number where
 * there is no name.
 */
#pragma once
// The payload of some message-bus posts (GAME_PLAY_STATE carries GAME_PAUSE, GAME_RESUME or
// GAME_STOP; AD_CLICK carries AD_Native; CHANGE_AVATAR carries AvatarBoy or AvatarGirl).
#include <cstdint>
#include <string>
#include <string_view>

#include "game/util/EnumText.h"

enum class MsgSubType : std::int32_t {
    LEFT_KEY = 0,
    RIGHT_KEY = 1,
    JUMP_KEY = 2,
    ATTACK_KEY = 3,
    ACTIVE = 4,
    INACTIVE = 5,
    CLICK_CORRECT = 6,
    CLICK_ERROR = 7,
    CAMERA_NO_OFFSET = 8,
    CAMERA_HAS_OFFSET = 9,
    CAMERA_FREEZE = 10,
    CAMERA_ACTIVE = 11,
    CAMERA_LOADING_OPEN = 12,
    CAMERA_LOADING_CLOSE = 13,
    CAMERA_FOCUS_ON = 14,
    CAMERA_FOCUS_OFF = 15,
    CAMERA_SHAKE = 16,
    AD_Native = 17,
    GAME_PAUSE = 18,
    GAME_RESUME = 19,
    GAME_STOP = 20,
    LUCKLY_SPIN_OPEN = 21,
    UI_HOME = 22,
    REFRESH_SCORE = 23,
    REFRESH_MAX_SCORE = 24,
    AvatarBoy = 25,
    AvatarGirl = 26,
};

// The member name, or empty for a value without one.
constexpr std::string_view NameOf(MsgSubType value) {
    // A name is tied to its value by position alone: entry 17 is "AD_Native" because AD_Native =
    // 17. The values run from 0 to 26 without a gap, so a new enumerator needs its name at the
    // matching position, or the names after it shift.
    constexpr std::string_view NAMES[] = {
        "LEFT_KEY",
        "RIGHT_KEY",
        "JUMP_KEY",
        "ATTACK_KEY",
        "ACTIVE",
        "INACTIVE",
        "CLICK_CORRECT",
        "CLICK_ERROR",
        "CAMERA_NO_OFFSET",
        "CAMERA_HAS_OFFSET",
        "CAMERA_FREEZE",
        "CAMERA_ACTIVE",
        "CAMERA_LOADING_OPEN",
        "CAMERA_LOADING_CLOSE",
        "CAMERA_FOCUS_ON",
        "CAMERA_FOCUS_OFF",
        "CAMERA_SHAKE",
        "AD_Native",
        "GAME_PAUSE",
        "GAME_RESUME",
        "GAME_STOP",
        "LUCKLY_SPIN_OPEN",
        "UI_HOME",
        "REFRESH_SCORE",
        "REFRESH_MAX_SCORE",
        "AvatarBoy",
        "AvatarGirl",
    };
    return enum_text::Lookup(NAMES, static_cast<std::int64_t>(value), 0);
}

// A value outside the list, such as 27, has an empty name and comes out as its number.
inline std::string ToString(MsgSubType value) {
    return enum_text::NameOrNumber(NameOf(value), static_cast<std::int64_t>(value));
}
