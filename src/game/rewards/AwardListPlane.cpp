/*
 * Turns the award table into two grids of cells and keeps their lock and in-use marks in step with
 * stored progress. Start queues the awards and a coroutine works through the queue; AwardUpdata
 * first finishes what is left, then refreshes both lists. Both paths go through BuildNextCell and
 * share _next, so no award is taken twice.
 */
#include "game/rewards/AwardListPlane.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/quiz/Upgrad.h"
#include "game/rewards/AwardMgr.h"
#include "game/rewards/AwardTable.h"
#include "game/rewards/BgLIstGrid.h"

void AwardListPlane::Start() {
    engine::Resources* resources = engine::Resources::Current();
    if (!resources) return;
    _bgCellTemplate = resources->Load<engine::Template>(BG_CELL_TEMPLATE);
    _bfqCellTemplate = resources->Load<engine::Template>(BFQ_CELL_TEMPLATE);
    const AwardTable table = AwardTable::Load();
    // Each entry holds a copy of its Role, because the table is a local that is gone when the
    // later cells are made.
    for (const auto& [id, role] : table.bgdic)
        _pending.push_back({role, true});
    for (const auto& [id, role] : table.bfqdic)
        _pending.push_back({role, false});
    StartCoroutine(BuildCells());
}

engine::Task AwardListPlane::BuildCells() {
    // Tested again after each frame: if BuildRemainingCells has emptied the queue in between, the
    // coroutine simply ends.
    while (!AllCellsBuilt()) {
        BuildNextCell();
        co_await engine::NextFrame();
    }
}

void AwardListPlane::BuildRemainingCells() {
    while (!AllCellsBuilt())
        BuildNextCell();
}

void AwardListPlane::BuildNextCell() {
    // _next moves on before the cell is made, so an award whose cell fails is passed over and both
    // building loops still end.
    const PendingCell& next = _pending[_next++];
    // Made with the look it has now, so the first refresh draws no picture a second time.
    if (next.background) {
        AddCell(_bgCellTemplate, BgPlane.Get(), next.role, IsAvailable(AwardMgr::TRACK_BG, next.role.id),
                BG_PICTURES, BgListGrids);
    } else {
        AddCell(_bfqCellTemplate, BFQPlane.Get(), next.role, IsAvailable(AwardMgr::TRACK_BFQ, next.role.id),
                BFQ_PICTURES, BfqListGrids);
    }
}

void AwardListPlane::AddCell(const engine::TemplatePtr& cell, engine::GameObject* parent, const Role& role,
                             bool available, const char* pictures, Cells& into) {
    engine::Resources* resources = engine::Resources::Current();
    if (!cell || !parent || !resources) return;
    auto made = cell->Instantiate(parent, *resources);
    if (!made) {
        engine::LogWarning("AwardListPlane: no cell for award {}: {}", role.id, made.ErrorMessage());
        return;
    }
    BgLIstGrid* grid = made.Value()->GetComponent<BgLIstGrid>();
    if (!grid) {
        engine::LogWarning("AwardListPlane: the cell template {} has no BgLIstGrid", cell->SourceName());
        // The instance already hangs in the grid, so it must go, or a cell without award data
        // would stay in the list.
        engine::Destroy(made.Value());
        return;
    }
    made.Value()->SetName(made.Value()->Name() + std::to_string(role.id));
    grid->SetListGridData(role, available, pictures);
    // An empty dictionary is enough here, because UpgradID is a stored int found by the track's
    // name alone.
    grid->SetInUse(
        available &&
        role.id == Upgrad(&into == &BgListGrids ? AwardMgr::TRACK_BG : AwardMgr::TRACK_BFQ, {}).UpgradID());
    into.emplace_back(role.id, grid);
}

void AwardListPlane::AwardUpdata() {
    BuildRemainingCells();
    AnalyticsTool::inst().EventBuild(EVENT_SHOWN);
    Refresh(BgListGrids, AwardMgr::TRACK_BG);
    Refresh(BfqListGrids, AwardMgr::TRACK_BFQ);
}

void AwardListPlane::AwardUpdataIfShown(bool shown) {
    if (shown) AwardUpdata();
}

bool AwardListPlane::IsAvailable(const char* track, std::int32_t id) {
    // Wheel awards (ids 0 … −5) once won; guessed ones once their track has unlocked them.
    if (id < 1) return AwardMgr::IsWheelWon(track, id);
    // With currID 3, awards 1 to 3 are available and 4 is locked; the default of 1 makes award 1
    // available from the start.
    return Upgrad(track, {}).currID() >= id;
}

void AwardListPlane::Refresh(const Cells& cells, const char* track) {
    const std::int32_t inUse = Upgrad(track, {}).UpgradID();
    for (const auto& [id, ref] : cells) {
        BgLIstGrid* cell = ref.Get();
        if (!cell) continue;
        const bool available = IsAvailable(track, id);
        cell->SetIsLock(available);
        cell->SetInUse(available && id == inUse);
        // Each won cell goes in front of those moved before it, so several won cells end up in
        // reverse of their list order, the same after every refresh.
        if (id < 1 && available) cell->GetGameObject().SetAsFirstSibling();
    }
}

BgLIstGrid* AwardListPlane::BgCell(std::int32_t id) const {
    return CellOf(BgListGrids, id);
}

BgLIstGrid* AwardListPlane::BfqCell(std::int32_t id) const {
    return CellOf(BfqListGrids, id);
}

BgLIstGrid* AwardListPlane::CellOf(const Cells& cells, std::int32_t id) {
    for (const auto& [cellId, ref] : cells) {
        if (cellId == id) return ref.Get();
    }
    return nullptr;
}
