#pragma once
// The award list (the quiz's third tab): every background and every music player of the award
// table, each a cell (BgLIstGrid) in its grid, in table order. AwardUpdata, called whenever the
// tab is shown, marks each cell available or locked: a guessed award while its track has
// unlocked it, a wheel award once it is won (a won wheel cell moves to the top of its grid).
//
// The cells are made from the start on, one a frame, since each list picture is drawn from a
// vector file and all of them at once would stall the scene's first frame; a refresh before the
// last one is made makes the rest at once. Each cell is named after its template and its award
// id ("BgListGrid3", "BfqListGrid-2").
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/resources/Template.h"
#include "game/rewards/Role.h"

class BgLIstGrid;
namespace engine {
class GameObject;
}

class AwardListPlane : public engine::Behaviour {
public:
    static constexpr const char* BG_CELL_TEMPLATE = "BgListGrid";
    static constexpr const char* BFQ_CELL_TEMPLATE = "BfqListGrid";
    static constexpr const char* BG_PICTURES = "bg";
    static constexpr const char* BFQ_PICTURES = "bfq";
    static constexpr const char* EVENT_SHOWN = "当日进入过播放器界面的玩家";

    using Cells = std::vector<std::pair<std::int32_t, engine::Ref<BgLIstGrid>>>;  // by id, table order

    // ---- layout --------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> BgPlane;   // parent of the background cells
    engine::Ref<engine::GameObject> BFQPlane;  // parent of the music-player cells

    // ---- state: the cells by award id ----------------------------------------------------------
    Cells BgListGrids;
    Cells BfqListGrids;

    void AwardUpdata();
    // For the tab's toggle: refreshes when the tab turns on.
    void AwardUpdataIfShown(bool shown);
    // Makes every cell not made yet.
    void BuildRemainingCells();
    bool AllCellsBuilt() const { return _next >= _pending.size(); }

    // The cell of an award; null when there is none (or it is not made yet).
    BgLIstGrid* BgCell(std::int32_t id) const;
    BgLIstGrid* BfqCell(std::int32_t id) const;

protected:
    void Start() override;

private:
    struct PendingCell {
        Role role;
        bool background = true;
    };

    engine::Task BuildCells();
    void BuildNextCell();
    void AddCell(const engine::TemplatePtr& cell, engine::GameObject* parent, const Role& role,
                 bool available, const char* pictures, Cells& into);
    static bool IsAvailable(const char* track, std::int32_t id);
    static void Refresh(const Cells& cells, const char* track);
    static BgLIstGrid* CellOf(const Cells& cells, std::int32_t id);

    engine::TemplatePtr _bgCellTemplate;
    engine::TemplatePtr _bfqCellTemplate;
    std::vector<PendingCell> _pending;  // every award of the table, backgrounds first
    std::size_t _next = 0;              // the first one not made yet
};
