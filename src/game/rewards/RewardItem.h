#pragma once
// One item of the reward pop-up: the item's picture and its amount ("x2000" gold, "0.30元" for a
// red packet, "现金红包" for one whose amount the server decides).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ItemType.h"

class RewardItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amount;

    void Show(ItemType type, float value);

    static const char* SpriteOf(ItemType type);
    static std::string AmountText(ItemType type, float value);
};
