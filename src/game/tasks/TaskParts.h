#pragma once
// What the task tab's rows share: the claimed-keys of the preference store (a task is claimed when
// its key exists), the toast, the string-event hub, and the looks of a row's bar and button.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/util/Action.h"

namespace engine {
class Button;
class Image;
class Slider;
}  // namespace engine

namespace task_parts {

inline constexpr const char* EVENT_SHOW_TASK_TIPS = "ShowTaskTips";
inline constexpr const char* EVENT_CREATE_TASK_PREFAB = "CreateTaskPrefab";
inline constexpr const char* EVENT_MONEY_CHANGE = "MoneyChange";
inline constexpr const char* EVENT_GOLD_CHANGE = "GoldChange";
inline constexpr const char* EVENT_MUSIC_RIGHT = "MusicRight";
inline constexpr const char* EVENT_DAY_CHANGE = "DayChange";
inline constexpr const char* EVENT_PLAY_VIDEO = "PlayVideo";
inline constexpr const char* TIP_NOT_DONE = "任务未完成";
inline constexpr const char* TIP_CLAIMED = "领取成功";
inline constexpr const char* SOUND_TASK = "Sound/taskSound";

bool IsClaimed(std::string_view key);
void MarkClaimed(std::string_view key);
void ForgetClaim(std::string_view key);

// The quiz scene's toast (nothing without the scene's panel stack).
void Tip(const std::string& text);
// Announces on the scene's hub; a scene without one hears nothing.
void Announce(std::string_view eventName);
// Listening that ends when the hub does; returns whether a hub was there.
bool Listen(std::string_view eventName, const Action<>& handler);
void StopListening(std::string_view eventName, const Action<>& handler);

// A claimed task goes to the end of its list with its button locked.
void MoveToEndAndLock(engine::GameObject& task, engine::Button* button);
// The ready look of a done task's button.
void ShowReady(engine::Image* buttonImage, const engine::SpritePtr& sprite);
bool IsFull(const engine::Slider* slider);
// The sounds at their stored volumes, both turned up and stored, then the task chime.
void PlayTaskSound();

}  // namespace task_parts
