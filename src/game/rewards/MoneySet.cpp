/*
 * Shows the money amount and counts through its changes one after another. Refresh converts the
 * amount to whole fen and queues it if it differs from the last one queued. CountNext takes the
 * oldest target, and the end of each count calls it again until the queue is empty. Each step goes
 * through Show, whose stored value is the start of the next count.
 */
#include "game/rewards/MoneySet.h"

#include <charconv>
#include <cmath>

#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/launch/EventManger.h"
#include "game/ui/LangProxy.h"

namespace {

// Far beyond any amount the game pays; keeps the conversion to an integer defined.
constexpr double MAX_YUAN = 1e12;

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    // Integer division cuts towards zero, so negative remainders need one less: -150 / 100 gives
    // -1, corrected to -2.
    if (value % divisor != 0 && value < 0) --quotient;
    return quotient;
}

}  // namespace

std::int64_t MoneySet::FloorFen(double yuan) {
    if (!std::isfinite(yuan)) return 0;
    if (yuan > MAX_YUAN) yuan = MAX_YUAN;
    if (yuan < -MAX_YUAN) yuan = -MAX_YUAN;
    // For example, 1.239 yuan becomes 12390 and then 123 fen. At the limit the product is 1e16,
    // which still fits 64 bits.
    const auto hundredthsOfFen = static_cast<std::int64_t>(std::llround(yuan * 10000.0));
    return FloorDiv(hundredthsOfFen, 100);
}

void MoneySet::AppendYuan(std::string& out, std::int64_t fen) {
    // The sign is written separately because the whole part of an amount such as -5 fen is 0 and
    // would lose it.
    if (fen < 0) out += '-';
    // Negating as unsigned keeps even the lowest 64-bit value defined.
    const std::uint64_t magnitude =
        fen < 0 ? 0 - static_cast<std::uint64_t>(fen) : static_cast<std::uint64_t>(fen);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude / 100).ptr;
    out.append(digits, end);
    const auto cents = static_cast<char>(magnitude % 100);
    out += '.';
    out += static_cast<char>('0' + cents / 10);
    out += static_cast<char>('0' + cents % 10);
}

void MoneySet::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void MoneySet::Start() {
    if (EventManger* hub = EventManger::TryInstance()) {
        hub->AddEvent(EVENT_MONEY_CHANGE, {this, &MoneySet::Refresh});
        _listening = true;
    }
    Refresh();
}

void MoneySet::OnDestroy() {
    _count.Kill();
    _pending.clear();
    if (!_listening) return;
    if (EventManger* hub = EventManger::TryInstance())
        hub->RemoveEvent(EVENT_MONEY_CHANGE, {this, &MoneySet::Refresh});
    _listening = false;
}

void MoneySet::Refresh() {
    _prefix = LangProxy::Shown(startString);
    _suffix = LangProxy::Shown(endString);
    const std::int64_t target = FloorFen(GameData::Instance().Money());
    if (!_shown) {
        _lastQueued = target;
        Show(target);
        return;
    }
    // Compared with the last queued target, not the shown value: if the label is at 200 on its way
    // to 300, another event for 300 adds nothing.
    if (target == _lastQueued) {
        if (!IsCounting()) Show(_shownFen);  // the texts around the amount may have changed
        return;
    }
    _pending.push_back(target);
    _lastQueued = target;
    if (!IsCounting()) CountNext();
}

void MoneySet::CountNext() {
    if (_pending.empty()) return;
    const std::int64_t to = _pending.front();
    _pending.pop_front();
    // When called from the end of a count, _shownFen is exactly the previous target, so the counts
    // join without a jump.
    _count.Run(
        *this, _shownFen, to, COUNT_SECONDS, [this](std::int64_t fen) { Show(fen); },
        [this] { CountNext(); });
}

void MoneySet::Show(std::int64_t fen) {
    _shownFen = fen;
    _shown = true;
    engine::Text* label = text.Get();
    if (!label) return;
    // Written into the label's own text so that a running count reuses its buffer.
    std::string& line = label->text;
    line.assign(_prefix);
    AppendYuan(line, fen);
    line.append(_suffix);
}
