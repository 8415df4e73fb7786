#pragma once
// How the battle lists show their entries. Rows are made from a template only when there are more
// entries than rows so far, and are kept for the life of the screen: rows 0..n-1 show entries
// 0..n-1 in order, the rows after them are hidden.
//
//   FillRows(rows, entries, [&](std::size_t i) { return MakeRow<Row>(layout, content, i); },
//            [](Row& row, const Entry& e) { row.SetData(e); });
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace battle_list {

// Row `index` from its template under parent, named after the template and its index
// ("BattleItem0"); null (and logged) when the template is missing or carries no Row.
template <class Row>
Row* MakeRow(const engine::TemplatePtr& layout, engine::GameObject* parent, std::size_t index) {
    engine::Resources* resources = engine::Resources::Current();
    if (!layout || !parent || !resources) return nullptr;
    auto made = layout->Instantiate(parent, *resources);
    if (!made) {
        engine::LogWarning("battle list: no row: {}", made.ErrorMessage());
        return nullptr;
    }
    Row* row = made.Value()->GetComponent<Row>();
    if (!row) {
        engine::LogWarning("battle list: the row template {} has no row component", layout->SourceName());
        engine::Destroy(made.Value());
        return nullptr;
    }
    made.Value()->SetName(made.Value()->Name() + std::to_string(index));
    return row;
}

// make(index) returns a new row (or null when none can be made: the entries beyond are not shown).
template <class Row, class Entry, class Make, class Fill>
void FillRows(std::vector<engine::Ref<Row>>& rows, const std::vector<Entry>& entries, Make&& make,
              Fill&& fill) {
    while (rows.size() < entries.size()) {
        Row* row = make(rows.size());
        if (!row) break;
        rows.emplace_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i].Get();
        if (!row) continue;
        const bool shown = i < entries.size();
        row->GetGameObject().SetActive(shown);
        if (shown) fill(*row, entries[i]);
    }
}

}  // namespace battle_list
