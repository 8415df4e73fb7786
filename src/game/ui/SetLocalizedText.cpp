#include "game/ui/SetLocalizedText.h"

#include "engine/core/Log.h"

namespace UI {

void SetLocalizedText::SetupTextID(std::string textId) {
    if (LocalizedText* label = text.Get()) {
        label->SetupTextID(std::move(textId));
    } else {
        engine::LogWarning("SetLocalizedText: no label to set \"{}\" on", textId);
    }
}

}  // namespace UI
