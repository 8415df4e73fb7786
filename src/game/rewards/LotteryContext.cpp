/*
 * Opens the lottery screen by pushing a newly made context.
 */
#include "game/rewards/LotteryContext.h"

#include <memory>

#include "game/ui/ContextManager.h"

void LotteryContext::Push() {
    UI::ContextManager::PushContext(std::make_shared<LotteryContext>(), true);
}
