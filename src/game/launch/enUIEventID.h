/*
 * Numbers the UI events and turns a number back into its name for log lines. The values run from 0
 * without gaps, because UIEventChannel uses an id directly as an array index and NameOf reads its
 * name table by position. ToString builds on NameOf, handing it and the number to NameOrNumber.
 */
#pragma once
// Slots of the platform's UI event hub (HUIEventManager). MAX_Tag is the number of slots.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/util/EnumText.h"

enum class enUIEventID : std::int32_t {
    // UIEventChannel writes Id::None into a record once its dispatch ends, so an enum used as its
    // Id must have this member.
    None = 0,
    UI_Game_Reset = 1,
    UI_Game_Hint = 2,
    UI_Game_HintStatus = 3,
    UI_Game_Undo = 4,
    UI_Game_Completed = 5,
    UI_Set_GameHitButtonInteractable = 6,
    UI_Set_GameHintButtonEnable = 7,
    UI_Set_UndoButtonInteractable = 8,
    UI_Game_Skip = 9,
    UI_OnLoad_GameScene = 10,
    UI_Skip_NewbieGuide = 11,
    UI_Disable_GameViewButtons = 12,
    UI_Enable_GameViewUndoButton = 13,
    UI_Close_Shop = 14,
    Data_PlayerExp_Changed = 15,
    Data_PlayerExp_ChangeLog = 16,
    Data_PlayerCoin_Changed = 17,
    Data_PlayerVit_Changed = 18,
    Data_PlayerStar_Changed = 19,
    Data_PlayerLevel_Changed = 20,
    Data_HalfOverTime_Changed = 21,
    Data_UnLockNewGame = 22,
    UI_Refresh_UnLockGame = 23,
    UI_Refresh_UnLockDailyMatch = 24,
    Time_SingleGamePlayTime = 25,
    Time_GamePlayTime = 26,
    TASK_GAME_TIME_UPDATE = 27,
    TASK_GAME_VIDEO_UPDATE = 28,
    TASK_NEW_REWARD = 29,
    TASK_NEXT_REWARD_ITEM = 30,
    UI_UPDATE_CUTOUT = 31,
    UI_PAUSE_RED_DOT = 32,
    Data_UnLockSection = 33,
    // With MAX_Tag as the slot count, the usable ids are 0 to 33 and MAX_Tag itself has no slot. A
    // new event goes before it, and this value rises by one.
    MAX_Tag = 34,
};

// The member name, or empty for a value without one.
constexpr std::string_view NameOf(enUIEventID value) {
    // The order must match the enum: entry 17 is "Data_PlayerCoin_Changed", whose value is 17. A
    // name left out here would shift the names after it.
    constexpr std::string_view NAMES[] = {
        "None",
        "UI_Game_Reset",
        "UI_Game_Hint",
        "UI_Game_HintStatus",
        "UI_Game_Undo",
        "UI_Game_Completed",
        "UI_Set_GameHitButtonInteractable",
        "UI_Set_GameHintButtonEnable",
        "UI_Set_UndoButtonInteractable",
        "UI_Game_Skip",
        "UI_OnLoad_GameScene",
        "UI_Skip_NewbieGuide",
        "UI_Disable_GameViewButtons",
        "UI_Enable_GameViewUndoButton",
        "UI_Close_Shop",
        "Data_PlayerExp_Changed",
        "Data_PlayerExp_ChangeLog",
        "Data_PlayerCoin_Changed",
        "Data_PlayerVit_Changed",
        "Data_PlayerStar_Changed",
        "Data_PlayerLevel_Changed",
        "Data_HalfOverTime_Changed",
        "Data_UnLockNewGame",
        "UI_Refresh_UnLockGame",
        "UI_Refresh_UnLockDailyMatch",
        "Time_SingleGamePlayTime",
        "Time_GamePlayTime",
        "TASK_GAME_TIME_UPDATE",
        "TASK_GAME_VIDEO_UPDATE",
        "TASK_NEW_REWARD",
        "TASK_NEXT_REWARD_ITEM",
        "UI_UPDATE_CUTOUT",
        "UI_PAUSE_RED_DOT",
        "Data_UnLockSection",
        "MAX_Tag",
    };
    return enum_text::Lookup(NAMES, static_cast<std::int64_t>(value), 0);
}

inline std::string ToString(enUIEventID value) {
    return enum_text::NameOrNumber(NameOf(value), static_cast<std::int64_t>(value));
}
