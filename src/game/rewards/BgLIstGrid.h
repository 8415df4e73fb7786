#pragma once
// One cell of the award list: the award's list picture, a caption saying how it is had ("猜对{0}首
// 歌曲", "初始获得", "抽奖获得") and a click that puts an available award in use. Its picture is
// the award's picture name with every "a" replaced: by "d" while available, by "c" while locked,
// loaded from `path` + "/" + that name ("bg/bgd3", "bfq/bfqc1").
//
// A click on an available cell goes back to the quiz tab and hands the award to the award
// manager; a click on a locked cell says in a tip how it unlocks. The award in use carries a mark.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/rewards/Role.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

class BgLIstGrid : public engine::Behaviour {
public:
    static constexpr const char* CAPTION_GUESSED = "猜对{0}首歌曲";
    static constexpr const char* CAPTION_OWNED = "初始获得";
    static constexpr const char* CAPTION_WHEEL = "抽奖获得";
    static constexpr engine::Color LOCKED_CAPTION = engine::Color::FromBytes(150, 150, 150);
    // The tip on a locked cell (through the text table): {0} unlock level, {1} answers still to go.
    static constexpr const char* TIP_LOCKED_GUESSED = "猜对{0}首歌曲解锁，还差{1}首";
    static constexpr const char* TIP_LOCKED_WHEEL = "在幸运转盘中抽中即可解锁";

    // ---- layout --------------------------------------------------------------------------------
    engine::Ref<engine::Image> rolo_image;             // the list picture
    engine::Ref<engine::Text> Haicha;                  // the caption
    engine::Color LockColor = engine::Color::White();  // the caption's colour while available
    engine::Ref<engine::Toggle> gameToggle;            // the quiz's main tab (from the award manager)
    bool isbg = false;                                 // a background cell (else a music player)
    engine::Ref<engine::GameObject> inUseMark;         // shown while the award is the one in use

    // ---- state ---------------------------------------------------------------------------------
    Role myhouse;
    bool islock = false;  // true = available to pick
    std::string path;     // folder of the list pictures

    void SetListGridData(Role role, bool islock, std::string path);
    void SetIsLock(bool islock);
    void SetInUse(bool inUse);
    void OnClick();

    // What a tap on a locked cell says, with `rightAnswers` right answers so far.
    static std::string LockedTip(int unlockLevel, int rightAnswers);

    // "bga3" → "bgd3" (available) or "bgc3" (locked).
    static std::string PictureName(const std::string& homeSpritePath, bool available);
    // The caption for an unlock level.
    static std::string Caption(int unlockLevel);

protected:
    void Awake() override;
};
