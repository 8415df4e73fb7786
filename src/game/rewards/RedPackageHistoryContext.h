#pragma once
// The cash-out history with the records the server sent, newest first as it sent them.
#include <vector>

#include "game/server/RedrawHistoryData.h"
#include "game/ui/BaseContext.h"

class RedPackageHistoryContext : public UI::BaseContext {
public:
    RedPackageHistoryContext() : UI::BaseContext(UI::UIType::RedPackageHistoryView) {}
    std::vector<RedrawHistoryData> datas;
    // Pushed with the view below paused; play is not paused.
    static void Push(std::vector<RedrawHistoryData> datas);
};
