/*
 * Push moves a check-in list into a shared context and hands it to ContextManager, so the dialog
 * reads its own list, not the caller's.
 */
#pragma once
// The seven-day dialog's context: the server's check-in list.
#include <memory>
#include <vector>

#include "game/server/CheckinInfo.h"
#include "game/ui/BaseContext.h"

class LoginRewardContext : public UI::BaseContext {
public:
    explicit LoginRewardContext(std::vector<CheckinInfo> datas_)
        : UI::BaseContext(UI::UIType::LoginRewardView), datas(std::move(datas_)) {}
    std::vector<CheckinInfo> datas;

    static void Push(std::vector<CheckinInfo> datas);
};
