#pragma once
// The view-stack context of the loading overlay that covers a scene load.
#include "game/ui/BaseContext.h"

class SceneLoadingContext : public UI::BaseContext {
public:
    SceneLoadingContext();

    // Takes the overlay off the view stack; the view below resumes.
    static void Pop();
};
