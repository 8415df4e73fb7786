/*
 * Asks the view stack whether it already holds a context of this type and pushes a new one only if
 * not.
 */
#include "game/rewards/RedPackageFlyContext.h"

#include <memory>

#include "game/ui/ContextManager.h"

void RedPackageFlyContext::Push() {
    UI::ContextManager& stack = UI::ContextManager::Instance();
    if (stack.IsContentUI<RedPackageFlyContext>()) return;
    stack.Push(std::make_shared<RedPackageFlyContext>(), false);
}
