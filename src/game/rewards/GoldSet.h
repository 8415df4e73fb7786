#pragma once
// Label of the gold count (GameData::GoldNumber). When the widget starts, and on every
// "GoldChange", it counts from what it shows to the current count in 0.4 s (from 0 the first
// time); a change during a count turns it towards the new count from where it stands. Each step
// reads startString, the whole number, endString.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rewards/CountUp.h"

namespace engine {
class Text;
}

class GoldSet : public engine::Behaviour {
public:
    static constexpr float COUNT_SECONDS = 0.4f;

    engine::Ref<engine::Text> text;  // the label on the same object when not set
    std::string startString;         // layout; empty by default
    std::string endString;

    // Reads the gold count again (the "GoldChange" handler).
    void Refresh();
    bool IsCounting() const { return _count.IsActive(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(std::int64_t value);

    CountUp _count;
    std::int64_t _shownValue = 0;
    bool _listening = false;
    std::string _prefix;  // startString and endString as the text table gives them
    std::string _suffix;
};
