/*
 * Moves the caller's records into a new history context and pushes it over the paused view.
 */
#include "game/rewards/RedPackageHistoryContext.h"

#include <memory>

#include "game/ui/ContextManager.h"

void RedPackageHistoryContext::Push(std::vector<RedrawHistoryData> datas) {
    auto context = std::make_shared<RedPackageHistoryContext>();
    context->datas = std::move(datas);
    UI::ContextManager::PushContext(std::move(context), true);
}
