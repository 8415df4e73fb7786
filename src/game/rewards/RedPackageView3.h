#pragma once
// The wallet: the balance, the packet just banked ("{0}已存入"), the cash-out threshold, the
// withdraw button (greyed below the threshold) and, once a cash-out has been paid, the history.
#include <any>
#include <cstdint>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseView.h"

class RedPackageView3 : public UI::BaseView {
public:
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> withdrawBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> historyBtn;  // optional
    engine::Ref<engine::Text> alreadtTxt;
    engine::Ref<engine::Text> balanceTxt;
    engine::Ref<engine::Text> drawingHint;
    engine::Color noColor =
        engine::Color::FromBytes(170, 170, 170);  // the withdraw button below the threshold

    std::int32_t MAX_MONEY = 100;  // fen: the threshold in force while the wallet is shown
    bool isShowDrawing = false;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;
    void OnWithdrawClick();
    void OnHistoryClick();

protected:
    void OnDestroy() override { StopHistory(); }

private:
    void OnRedrawHistory(const std::any& payload);
    void StopHistory();

    engine::Color defaultColor = engine::Color::White();
    engine::Ref<engine::Image> withdrawImg;
    bool _listening = false;
};
