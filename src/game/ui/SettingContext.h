#pragma once
// Opens the settings view (from the framework home screen).
#include "game/ui/BaseContext.h"

namespace UI {

class SettingContext : public BaseContext {
public:
    SettingContext() : BaseContext(UIType::SettingView) {}
};

}  // namespace UI
