/*
 * Puts the numbered red-packet screens on the view stack. Each Push builds a fresh context and
 * hands it to PushPausing, which stacks it and then sends the pause message.
 */
#include "game/rewards/RedBaseContext.h"

#include <any>
#include <memory>

#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/ui/ContextManager.h"

void RedBaseContext::PushPausing(UI::ContextPtr context) {
    UI::ContextManager::PushContext(std::move(context), true);
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_PAUSE));
}

void RedPackageContext1::Push(std::int32_t redType) {
    auto context = std::make_shared<RedPackageContext1>();
    // Set before the push, because the pointer is moved away on the next line.
    context->redType = redType;
    PushPausing(std::move(context));
}

void RedPackageContext2::Push() {
    PushPausing(std::make_shared<RedPackageContext2>());
}

void RedPackageContext3::Push() {
    PushPausing(std::make_shared<RedPackageContext3>());
}

void RedPackageContext4::Push() {
    PushPausing(std::make_shared<RedPackageContext4>());
}

void RedPackageContext5::Push() {
    PushPausing(std::make_shared<RedPackageContext5>());
}
