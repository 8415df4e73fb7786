#pragma once
// The red-packet button's progress line towards the next money milestone of right answers, with
// i = GameData::MoneyMusicNumberIndex and m = GameData::moneyMusicNumber:
//   i = 0 → rightMusicNumber + "/" + m[0];   i > 0 → (rightMusicNumber − m[i−1]) + "/" + m[i].
// Once every milestone has been reached (i past the table) it reads the last milestone over
// itself ("2002/2002"): there is nothing further to work towards.
// Refreshed on "MusicRight" only; until the first answer the label keeps its layout text.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class SetRedPackageButtonAndText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;  // the label on the same object when not set

    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
