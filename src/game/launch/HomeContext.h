#pragma once
// Opens the framework home screen (the current flow starts in the quiz and does not open it).
#include "game/ui/BaseContext.h"

class HomeContext : public UI::BaseContext {
public:
    HomeContext() : UI::BaseContext(UI::UIType::HomeView) {}
};
