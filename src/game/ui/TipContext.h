#pragma once
// A tip: a short text shown over everything that closes by itself after `duraction` seconds.
// Pushed by ContextManager::PushTip, which replaces any tip shown.
#include <string>

#include "game/ui/BaseContext.h"
#include "game/util/Action.h"

namespace UI {

class TipContext : public BaseContext {
public:
    // content is a key of the text table or a finished text; it is localized here.
    TipContext(const std::string& content, float duration, const UIType& viewType = UIType::TipView);

    const int id;         // sequence number from a class-level counter starting at 0
    std::string content;  // localized
    float duraction;      // seconds the tip stays
    Action<> completed;   // called when the tip has gone; may be empty

private:
    static inline int nextId = 0;
};

}  // namespace UI
