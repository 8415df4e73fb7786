#pragma once
// A local red-packet card of the quiz scene. SetData(num) gets it ready to pay num yuan and
// binds its button to Click (once, however often SetData is called). Click spawns num copies of
// the HB_prf template at the touch position under cavas, adds num yuan to the local money
// amount, announces "MoneyChange" and lets the quiz music go on.
//
// A card pays once for each SetData: a second tap (before the card has faded out, say) does
// nothing, so a packet is never paid twice.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class HongBaoPlane : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;    // layout: the card's claim button
    engine::TemplatePtr HB_prf;             // layout: one flying coin (or note)
    engine::Ref<engine::GameObject> cavas;  // layout: where the coins fly

    void SetData(int num);
    void Click();

    int Num() const { return _num; }
    // SetData has been called and Click has not paid yet.
    bool IsReady() const { return _ready; }

protected:
    void OnDestroy() override;

private:
    void SpawnAtTouch(int count);

    int _num = 0;
    bool _ready = false;
    engine::Ref<engine::Button> _boundButton;
    engine::ListenerId _clickListener = 0;
};
