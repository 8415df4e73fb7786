/*
 * Builds the pop-up's context in one of two forms and pushes it. A reward with a list takes the
 * list form and its own itemType and addValue are left out; an empty list selects the single form.
 */
#include "game/rewards/RewardContext.h"

#include <memory>
#include <utility>

#include "game/ui/ContextManager.h"

RewardContext::RewardContext(std::vector<ItemChange> items_, Action<> onClose_)
    : UI::BaseContext(UI::UIType::RewardView), items(std::move(items_)), onClose(std::move(onClose_)) {}

RewardContext::RewardContext(ItemType itemType_, float addValue_, Action<> onClose_)
    : UI::BaseContext(UI::UIType::RewardView),
      itemType(itemType_),
      addValue(addValue_),
      onClose(std::move(onClose_)) {}

void RewardContext::Show(const WaitReward& reward, Action<> onClose) {
    // onClose is moved in both arms, but just one arm of the conditional runs, so it is never used
    // after the move.
    std::shared_ptr<RewardContext> context =
        reward.items.empty()
            ? std::make_shared<RewardContext>(reward.itemType, reward.addValue, std::move(onClose))
            : std::make_shared<RewardContext>(reward.items, std::move(onClose));
    UI::ContextManager::PushContext(context, true);
}
