/*
 * Turns an item type and a value into a picture and an amount text, which Show puts on the bound
 * widgets. The two lookups are static and touch no widget.
 */
#include "game/rewards/RewardItem.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/ui/LangProxy.h"
#include "game/util/GameUtil.h"

const char* RewardItem::SpriteOf(ItemType type) {
    switch (type) {
        case ItemType::Coin:
            return "Quiz/Sprites/coin_pile";
        case ItemType::VIT:
            return "Quiz/Sprites/bolt_big";
        case ItemType::RedPack:
        case ItemType::UnkonwRedPack:
            return "Quiz/Sprites/redpacket";
        default:
            return "Quiz/Sprites/ribbon";  // a background or a music player
    }
}

// The type decides how value is read: yuan for RedPack, a rounded count in the default case, and
// not at all for the kinds with a fixed text.
std::string RewardItem::AmountText(ItemType type, float value) {
    switch (type) {
        case ItemType::RedPack: {
            // Whole fen, rounded: 0.3f is 0.2999999 in floats and must read 0.30.
            const long fen = std::lround(static_cast<double>(value) * 100.0);
            // The two decimals are built digit by digit: 1205 fen gives 12, 0 and 5, so 12.05,
            // where the plain remainder would read 12.5.
            return GameUtil::Format("{0}.{1}{2}元", fen / 100, (fen % 100) / 10, fen % 10);
        }
        case ItemType::UnkonwRedPack:
            return LangProxy::Shown("现金红包");
        case ItemType::BG:
        case ItemType::BFQ:
            return LangProxy::Shown("新皮肤");
        default:
            return GameUtil::Format("x{0}", std::lround(static_cast<double>(value)));
    }
}

void RewardItem::Show(ItemType type, float value) {
    if (engine::Image* image = icon.Get()) {
        if (engine::Resources* resources = engine::Resources::Current())
            if (auto sprite = resources->Find<engine::Sprite>(SpriteOf(type))) image->sprite = sprite.Value();
    }
    if (engine::Text* text = amount.Get()) text->text = AmountText(type, value);
}
