#pragma once
// Opens the help view with its pages (from the framework home screen).
#include "game/ui/BaseContext.h"

namespace UI {

class HelpContext : public BaseContext {
public:
    HelpContext() : BaseContext(UIType::HelpView) {}
};

}  // namespace UI
