#pragma once
// The common base of the red-packet contexts: while one of them is on top of the view stack the
// red-packet manager takes no new trigger. The five numbered screens are pushed over a paused
// view and pause play (GAME_PLAY_STATE / GAME_PAUSE), which stops the scrolling notice.
//
//   RedPackageContext1::Push(0);   // the open screen of a plain packet
//   RedPackageContext3::Push();    // the wallet
#include <cstdint>

#include "game/ui/BaseContext.h"

class RedBaseContext : public UI::BaseContext {
public:
    using UI::BaseContext::BaseContext;

protected:
    // Pushes context with the view below paused, then pauses play.
    static void PushPausing(UI::ContextPtr context);
};

// The open screen.
class RedPackageContext1 : public RedBaseContext {
public:
    RedPackageContext1() : RedBaseContext(UI::UIType::RedPackageView1) {}
    std::int32_t redType = 0;  // RED_TYPE_RED 0, RED_TYPE_BOX 1, RED_TYPE_WHEEL 2
    static void Push(std::int32_t redType);
};

// The received screen.
class RedPackageContext2 : public RedBaseContext {
public:
    RedPackageContext2() : RedBaseContext(UI::UIType::RedPackageView2) {}
    std::int32_t money = 0;  // kept for callers; the screen shows the account's pending packet
    static void Push();
};

// The wallet.
class RedPackageContext3 : public RedBaseContext {
public:
    RedPackageContext3() : RedBaseContext(UI::UIType::RedPackageView3) {}
    static void Push();
};

// The pending-review notice.
class RedPackageContext4 : public RedBaseContext {
public:
    RedPackageContext4() : RedBaseContext(UI::UIType::RedPackageView4) {}
    static void Push();
};

// The cash-out form.
class RedPackageContext5 : public RedBaseContext {
public:
    RedPackageContext5() : RedBaseContext(UI::UIType::RedPackageView5) {}
    static void Push();
};
