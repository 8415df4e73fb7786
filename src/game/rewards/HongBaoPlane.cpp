/*
 * Pays out a red-packet card. SetData stores the amount and arms the card; a click then spawns the
 * flying copies, credits the money, announces the change and resumes the music, in that order. The
 * _ready flag links the two: Click clears it and only SetData sets it again.
 */
#include "game/rewards/HongBaoPlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGeometry.h"
#include "game/config/My.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"
#include "game/rewards/MoneySet.h"

void HongBaoPlane::SetData(int num) {
    _num = num;
    _ready = true;
    engine::Button* button = _button.Get();
    // A later SetData only updates the amount and arms the card again; a second listener would
    // make one tap call Click twice.
    if (_clickListener != 0 || !button) return;
    engine::Ref<HongBaoPlane> self(this);
    _clickListener = button->onClick.AddListener([self] {
        if (self) self->Click();
    });
    _boundButton = button;
}

void HongBaoPlane::Click() {
    if (!_ready) return;
    // Cleared before anything is paid, so a Click that comes in while the event is being handled
    // finds the card already used.
    _ready = false;
    SpawnAtTouch(_num);
    // Money is added in hundredths of a yuan: num = 5 adds 500. The cast comes first so that the
    // product is computed in 64 bits.
    My::AddToMoney(static_cast<std::int64_t>(_num) * 100);
    if (EventManger* hub = EventManger::TryInstance()) hub->InvokeEvent(MoneySet::EVENT_MONEY_CHANGE);
    if (GameManager* quiz = GameManager::Instance()) quiz->PlayMusic(true);
}

void HongBaoPlane::OnDestroy() {
    // Uses the button that was really bound, as the public _button field may have changed since.
    if (engine::Button* button = _boundButton.Get()) button->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
}

void HongBaoPlane::SpawnAtTouch(int count) {
    engine::GameObject* parent = cavas.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (count <= 0 || !HB_prf || !parent || !resources) return;

    // The touch in the parent's rectangle, counted from its pivot; each copy's anchored position
    // counts from its anchor instead, so the difference is taken off.
    engine::ObjectGeometry geometry;
    engine::Vector2 touch;
    const bool placed =
        engine::ComputeGeometry(*parent, geometry) &&
        engine::ScreenPointToLocalPointInRectangle(*parent, engine::Input::MousePosition(), touch);
    const engine::Vector2 parentSize{geometry.rect.width, geometry.rect.height};

    for (int i = 0; i < count; ++i) {
        auto made = HB_prf->Instantiate(parent, *resources);
        if (!made) {
            // Ends only the spawning; Click still credits the money.
            engine::LogError("HongBaoPlane: {}", made.ErrorMessage());
            return;
        }
        // Without a usable touch position the copy keeps the place its template gives it.
        if (!placed) continue;
        engine::RectTransform& rt = made.Value()->rectTransform;
        rt.anchoredPosition =
            touch - engine::Vector2::Scale(rt.anchorMin - parent->rectTransform.pivot, parentSize);
    }
}
