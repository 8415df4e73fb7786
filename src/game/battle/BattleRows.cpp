/*
 * Fills the rows of the battle lists from their records and turns a row's button into a duel.
 * SetData writes the labels, the avatar and, on rows that can be attacked, either the button or a
 * result text in its place. Those rows also keep a copy of the record, which the click handler
 * passes to BattleGameContext, so a click acts on what SetData stored last.
 */
#include "game/battle/BattleRows.h"

#include <array>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleContexts.h"
#include "game/battle/BattleDefine.h"
#include "game/battle/BattleManager.h"
#include "game/server/MonkeyTools.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

namespace battle_rows {

namespace {

// The name's hash is taken modulo the array's size, so adding, removing or reordering entries
// changes the face of existing names.
constexpr std::array<const char*, 6> AVATARS{
    "View/Battle/Sprites/avatar_0", "View/Battle/Sprites/avatar_1", "View/Battle/Sprites/avatar_2",
    "View/Battle/Sprites/avatar_3", "View/Battle/Sprites/avatar_4", "View/Battle/Sprites/avatar_5",
};

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void SetLabelEnabled(const engine::Ref<engine::Text>& label, bool enabled) {
    if (engine::Text* shown = label.Get()) shown->SetEnabled(enabled);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) {
        b->SetInteractable(shown);
        b->GetGameObject().SetActive(shown);
    }
}

}  // namespace

std::string LocalTimeText(std::int64_t timeMs) {
    try {
        return GameUtil::Time::GetDateTimeByTimeStamp(timeMs, true)
            .ToLocalTime()
            .ToString("yyyy-MM-dd HH:mm:ss");
    } catch (const std::exception&) {
        return {};  // a server time beyond the calendar shows no time rather than ending the game
    }
}

void ShowAvatar(const engine::Ref<engine::Image>& avatar, const std::string& name) {
    engine::Image* image = avatar.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (!image || !resources) return;
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same name gets the same face in every run
    // Bytes are read as unsigned so that non-ASCII names hash alike whether char is signed or not,
    // and the multiplication wraps at 32 bits. An empty name leaves the start value, 2166136261,
    // which modulo 6 is 1: avatar_1.
    for (const unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    if (auto sprite = resources->Find<engine::Sprite>(AVATARS[hash % AVATARS.size()]))
        image->sprite = sprite.Value();
}

}  // namespace battle_rows

using namespace battle_rows;

// ---- BattleItem ---------------------------------------------------------------------------------

void BattleItem::Awake() {
    // Added once here; the handler reads netInfo at the click, so SetData can run again without
    // touching the listener.
    if (engine::Button* button = btnBattle.Get()) button->onClick.AddListener([this] { OnBattleClick(); });
}

void BattleItem::SetData(const BattleUserInfo& info) {
    netInfo = info;
    SetLabel(txtMoney, MonkeyTools::GetMoneyString(info.total, true));
    SetLabel(txtName, info.name);
    // The record holds the result before the attack, so its text is set only once hasBattle is
    // true; until then the label is just switched off.
    ShowButton(btnBattle, !info.hasBattle);
    SetLabelEnabled(txtBtnBattle, info.hasBattle);
    if (info.hasBattle)
        SetLabel(txtBtnBattle, LangProxy::Shown(info.result == 1 ? TEXT_ROBBED : TEXT_ROB_FAILED));
    ShowAvatar(avatar, info.name);
}

void BattleItem::OnBattleClick() {
    BattleManager* battle = BattleManager::GetSingleton();
    if (battle && battle->HasBattleCnt(true)) BattleGameContext::Push(netInfo);
}

// ---- RevengeItem --------------------------------------------------------------------------------

void RevengeItem::Awake() {
    if (engine::Button* button = btnBattle.Get()) button->onClick.AddListener([this] { OnBattleClick(); });
}

void RevengeItem::SetData(const HistoryUserInfo& info) {
    netInfo = info;
    // The sign is flipped: a credit of -150 is passed on as 150 and reads "1.50元".
    SetLabel(txtMoney, MonkeyTools::GetMoneyString(-info.credit, true));
    SetLabel(txtName, info.name);
    SetLabel(txtTime, LocalTimeText(info.time));
    // Any type but TYPE_FIGHT_BACK leaves the button open; backResult is read only after the fight
    // back.
    const bool open = info.type != BattleDefine::TYPE_FIGHT_BACK;
    ShowButton(btnBattle, open);
    SetLabelEnabled(txtBtnBattle, !open);
    if (!open)
        SetLabel(txtBtnBattle, LangProxy::Shown(info.backResult == 1 ? TEXT_TAKEN_BACK : TEXT_ROB_FAILED));
    ShowAvatar(avatar, info.name);
}

void RevengeItem::OnBattleClick() {
    BattleManager* battle = BattleManager::GetSingleton();
    if (battle && battle->HasBattleCnt(true)) BattleGameContext::Push(netInfo);
}

// ---- HistoryItem --------------------------------------------------------------------------------

void HistoryItem::SetData(const HistoryUserInfo& info) {
    // The plus is put in front as text: 150 reads "+1.50元".
    SetLabel(txtMoney, "+" + MonkeyTools::GetMoneyString(info.credit, true));
    SetLabel(txtName, info.name);
    SetLabel(txtTime, LocalTimeText(info.time));
    ShowAvatar(avatar, info.name);
}
