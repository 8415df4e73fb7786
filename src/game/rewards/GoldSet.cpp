/*
 * Keeps a label in step with the gold count. Start subscribes to the change event and calls
 * Refresh, which starts a CountUp whose steps come back through Show. Show records each value
 * drawn, and that record is where the next count begins.
 */
#include "game/rewards/GoldSet.h"

#include <charconv>

#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"
#include "game/quiz/GameManager.h"
#include "game/ui/LangProxy.h"

void GoldSet::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void GoldSet::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(GameManager::EVENT_GOLD_CHANGE, {this, &GoldSet::Refresh});
        _listening = true;
    }
    Refresh();
}

void GoldSet::OnDestroy() {
    _count.Kill();
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(GameManager::EVENT_GOLD_CHANGE, {this, &GoldSet::Refresh});
    _listening = false;
}

void GoldSet::Refresh() {
    _prefix = LangProxy::Shown(startString);
    _suffix = LangProxy::Shown(endString);
    // The old count must stop before the new start is taken. Interrupted at 150 on its way to 200,
    // with the gold now 300, the label goes on from 150 to 300.
    _count.Kill();
    const std::int64_t from = _shownValue;
    const std::int64_t to = GameData::Instance().GoldNumber();
    // Redraws even when the amount is unchanged, since the texts around it may differ.
    Show(from);
    if (to == from) return;
    _count.Run(*this, from, to, COUNT_SECONDS, [this](std::int64_t value) { Show(value); });
}

void GoldSet::Show(std::int64_t value) {
    _shownValue = value;
    engine::Text* label = text.Get();
    if (!label) return;
    // Written into the label's own text so that a running count reuses its buffer.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string& line = label->text;
    line.assign(_prefix);
    line.append(digits, end);
    line.append(_suffix);
}
