/*
 * Binds the context to the SceneLoadingView type; Pop names the same type as the constructor.
 */
#include "game/launch/SceneLoadingContext.h"

#include "game/ui/ContextManager.h"

SceneLoadingContext::SceneLoadingContext() : UI::BaseContext(UI::UIType::SceneLoadingView) {}

void SceneLoadingContext::Pop() {
    UI::ContextManager::Instance().Pop(UI::UIType::SceneLoadingView, true);
}
