/*
 * Builds the cash-out list anew on each entry: OnEnter destroys the old rows, creates one per
 * record of the context and sizes the scroll content to fit them. The view stays active until its
 * exit animation has ended.
 */
#include "game/rewards/RedPackageHistoryView.h"

#include "game/rewards/RedPackageHistoryContext.h"
#include "game/rewards/RedPackageHistoryItem.h"

void RedPackageHistoryView::OnInit() {
    AnimateView::OnInit();
    for (engine::Button* leave : {closeBtn.Get(), bgBtn.Get()})
        if (leave) leave->onClick.AddListener([this] { UIPopSelf(); });
}

void RedPackageHistoryView::OnEnter(const UI::ContextPtr& context) {
    SetActive(true);
    AnimateView::OnEnter(context);
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::GameObject* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    for (const auto& row : content->Children())
        engine::Destroy(row.get());
    // A context of another type gives null here, which leaves the list empty with height 0.
    const auto* history = dynamic_cast<const RedPackageHistoryContext*>(context.get());
    float height = 0.0f;
    if (history) {
        for (const RedrawHistoryData& data : history->datas) {
            engine::GameObject* row = Instantiate(listItemTemp, content);
            // If the template yields no row, the remaining records are skipped as well.
            if (!row) break;
            row->SetName(data.redrawM);
            if (auto* item = row->GetComponent<RedPackageHistoryItem>()) item->SetInfo(data);
            // Rows stack from the top of the content.
            row->rectTransform.anchoredPosition = {row->rectTransform.anchoredPosition.x, -height};
            // With rows 80 high, three records land at y 0, -80 and -160, and the content becomes
            // 240 high.
            height += row->rectTransform.sizeDelta.y;
        }
    }
    content->rectTransform.sizeDelta.y = height;
}

void RedPackageHistoryView::OnExitAnimateEnd(const UI::ContextPtr&) {
    SetActive(false);
}
