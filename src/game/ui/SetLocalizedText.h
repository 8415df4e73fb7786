#pragma once
// Points a LocalizedText label at another key, from a layout's event ("onClick" and the like).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/LocalizedText.h"

namespace UI {

class SetLocalizedText : public engine::Behaviour {
public:
    engine::Ref<LocalizedText> text;

    // Sets that label's key (and shows its text).
    void SetupTextID(std::string textId);
};

}  // namespace UI
