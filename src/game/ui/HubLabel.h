#pragma once
// A label that one event of the string-event hub refreshes ("GoldChange", "MusicRight", …): it
// takes the label on its own object when none is set, listens from Start to its destruction and,
// unless told otherwise, also refreshes once when it starts. Subclasses say what the label reads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class HubLabel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;  // the label on the same object when not set

    // Writes the label's line again.
    void Refresh();

protected:
    HubLabel(const char* eventName, bool refreshAtStart)
        : _eventName(eventName), _refreshAtStart(refreshAtStart) {}
    // The line the label shows now.
    virtual std::string Line() const = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const char* _eventName;
    bool _refreshAtStart;
    bool _listening = false;
};
