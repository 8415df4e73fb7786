#pragma once
// Opens the pause pop-up of the framework's game flow (not opened by the current quiz flow).
#include "game/ui/BaseContext.h"

namespace UI {

class PauseContext : public BaseContext {
public:
    PauseContext() : BaseContext(UIType::PauseView) {}
};

}  // namespace UI
