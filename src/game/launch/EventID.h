/*
 * Defines the event numbers together with their printable names. The enum value doubles as the
 * position in the name table, so the two lists must be changed together.
 */
#pragma once
// Slots of the UI event channel (EventManager). MAX_Tag is the number of slots, not an event.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/util/EnumText.h"

// Values run from 0 without gaps. A new event takes the number MAX_Tag has now, and MAX_Tag moves
// up by one.
enum class EventID : std::int32_t {
    None = 0,
    UI_OnLoad_GameScene = 1,
    UI_Game_Reset = 2,
    UI_Game_Undo = 3,
    UI_Game_Hint = 4,
    UI_Game_HintStatus = 5,
    UI_Set_GameHintButtonInteractable = 6,
    UI_Game_Skip = 7,
    UI_Skip_NewbieGuide = 8,
    UI_Game_Completed = 9,
    Data_PlayerItem_Changed = 10,
    TASK_GAME_TIME_UPDATE = 11,
    TASK_GAME_VIDEO_UPDATE = 12,
    TASK_NEW_REWARD = 13,
    TASK_NEXT_REWARD_ITEM = 14,
    UI_UPDATE_CUTOUT = 15,
    UI_PAUSE_RED_DOT = 16,
    MAX_Tag = 17,
};

// The member name, or empty for a value without one.
constexpr std::string_view NameOf(EventID value) {
    // Same order as the enum, MAX_Tag included: UI_Game_HintStatus = 5 is the entry at index 5. A
    // name out of place would mislabel events.
    constexpr std::string_view NAMES[] = {
        "None",
        "UI_OnLoad_GameScene",
        "UI_Game_Reset",
        "UI_Game_Undo",
        "UI_Game_Hint",
        "UI_Game_HintStatus",
        "UI_Set_GameHintButtonInteractable",
        "UI_Game_Skip",
        "UI_Skip_NewbieGuide",
        "UI_Game_Completed",
        "Data_PlayerItem_Changed",
        "TASK_GAME_TIME_UPDATE",
        "TASK_GAME_VIDEO_UPDATE",
        "TASK_NEW_REWARD",
        "TASK_NEXT_REWARD_ITEM",
        "UI_UPDATE_CUTOUT",
        "UI_PAUSE_RED_DOT",
        "MAX_Tag",
    };
    return enum_text::Lookup(NAMES, static_cast<std::int64_t>(value), 0);
}

// Gives text for a value without a name too, falling back on its number.
inline std::string ToString(EventID value) {
    return enum_text::NameOrNumber(NameOf(value), static_cast<std::int64_t>(value));
}
