#pragma once
// Label of the local money amount (GameData::Money, yuan). It shows the plain value when the
// widget starts; every later "MoneyChange" counts from the value before to the new one in 0.4 s,
// and changes that come while a count runs wait their turn behind it, so the label always ends
// on the latest amount and never runs backwards past it. Each step reads startString, the
// amount floored to whole fen with two decimals ("0.52", "12.30"), endString.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rewards/CountUp.h"

namespace engine {
class Text;
}

class MoneySet : public engine::Behaviour {
public:
    static constexpr const char* EVENT_MONEY_CHANGE = "MoneyChange";
    static constexpr float COUNT_SECONDS = 0.4f;

    engine::Ref<engine::Text> text;  // the label on the same object when not set
    std::string startString;         // layout; empty by default
    std::string endString;

    // Reads the money amount again (the "MoneyChange" handler).
    void Refresh();
    bool IsCounting() const { return _count.IsActive(); }

    // A yuan amount in whole fen, floored. The float is first rounded to a hundredth of a fen,
    // so a value stored just under a whole fen (0.52f is 0.51999998…) counts as that fen.
    static std::int64_t FloorFen(double yuan);
    // Appends fen as yuan with two decimals: 52 → "0.52", 1230 → "12.30", -5 → "-0.05".
    static void AppendYuan(std::string& out, std::int64_t fen);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CountNext();
    void Show(std::int64_t fen);

    CountUp _count;
    std::deque<std::int64_t> _pending;  // fen still to count to, oldest first
    std::int64_t _lastQueued = 0;       // what the label ends on once every count has run
    std::int64_t _shownFen = 0;
    bool _shown = false;
    bool _listening = false;
    std::string _prefix;  // startString and endString as the text table gives them
    std::string _suffix;
};
