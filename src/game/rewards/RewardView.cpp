/*
 * Shows the given context in the single or the side-by-side layout and reports back when it goes.
 * The context is held from OnEnter to OnExit because it carries the callback to run on closing.
 */
#include "game/rewards/RewardView.h"

#include <any>

#include "engine/core/GameObject.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"

void RewardView::OnInit() {
    BaseView::OnInit();
    if (engine::Button* ok = okBtn.Get()) ok->onClick.AddListener([this] { UIPopSelf(); });
}

void RewardView::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    BaseView::OnEnter(context);
    _context = std::dynamic_pointer_cast<RewardContext>(context);
    if (_context) ShowItems(*_context);
}

void RewardView::ShowItems(const RewardContext& context) {
    RewardItem* single = oneItemPool.Get();
    engine::GameObject* root = multiRoot.Get();
    // Without a multi root even a list goes to the single display, so past the early return root
    // is known to be non-null.
    const bool several = !context.items.empty() && root;
    if (single) single->GetGameObject().SetActive(!several);
    if (root) root->SetActive(several);
    if (!several) {
        if (single) single->Show(context.itemType, context.addValue);
        return;
    }
    // The copies made for an earlier, longer list stay under the root and are reused.
    for (const auto& child : root->Children())
        child->SetActive(false);
    for (size_t i = 0; i < context.items.size(); ++i) {
        // Copies are made just for missing cells: with 2 children and 3 items, i = 2 makes one. If
        // that fails the loop must end, or the index below would run past the children.
        if (i >= root->Children().size() && !Instantiate(itemTemplate, root)) break;
        engine::GameObject& cell = *root->Children()[i];
        cell.SetActive(true);
        if (auto* item = cell.GetComponent<RewardItem>())
            item->Show(context.items[i].itemType, context.items[i].addValue);
    }
}

void RewardView::OnExit(const UI::ContextPtr& context) {
    BaseView::OnExit(context);
    SetActive(false);
    // Moved out first, so _context is already empty if the callback shows another reward here,
    // while the local keeps the callback alive as it runs.
    std::shared_ptr<RewardContext> closed = std::move(_context);
    if (closed && closed->onClose) closed->onClose();
    Message::Send(MsgType::CLOSE_UI, std::any(&UI::UIType::RewardView));
}
