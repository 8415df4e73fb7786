#include "game/rewards/GoldSet.h"

#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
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
    _count.Kill();
    _from = _shownValue;
    _to = GameData::Instance().GoldNumber();
    Show(_from);
    if (_to == _from) return;
    _progress = 0.0f;
    engine::Ref<GoldSet> self(this);
    _count = GetEngine()
                 .Tweens()
                 .To([self] { return self ? self->_progress : 1.0f; },
                     [self](float progress) {
                         if (self) self->Step(progress);
                     },
                     1.0f, COUNT_SECONDS)
                 .SetTarget(this);
}

void GoldSet::Step(float progress) {
    _progress = progress;
    const std::int64_t value =
        progress >= 1.0f
            ? _to
            : _from + static_cast<std::int64_t>(std::floor(static_cast<double>(_to - _from) * progress));
    if (value != _shownValue) Show(value);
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
