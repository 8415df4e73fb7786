#include "game/ui/LocalizationComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/SetLocalizedText.h"

namespace UI {

void RegisterLocalizationComponents(engine::ComponentRegistry& registry) {
    registry.Register<LocalizedText>("LocalizedText")
        .Property("TextID", &LocalizedText::SetTextID)
        .Method("Refresh", static_cast<void (LocalizedText::*)()>(&LocalizedText::Refresh))
        .Method("SetupTextID", &LocalizedText::SetupTextID);
    registry.Register<SetLocalizedText>("SetLocalizedText")
        .Field("text", &SetLocalizedText::text)
        .Method("SetupTextID", &SetLocalizedText::SetupTextID);
}

}  // namespace UI
