/*
 * Joins the red-packet button, the reward-server login and the analytics events. The button is
 * held as a plain component reference and cast to its interface on each use, so text updates go
 * only to a live button that implements it.
 */
#include "game/rewards/SpriteManager.h"

#include "game/analytics/AnalyticsTool.h"
#include "game/config/TGameData.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyUserData.h"

void SpriteManager::Init() {
    BlockManager::inst().Login();
}

bool SpriteManager::IsRedPacketWorking() {
    return BlockManager::inst().isEnable && TGameData::HasFinishTutorial();
}

void SpriteManager::SendRedInitEvent(float total) {
    AnalyticsTool::inst().EventBuild("RED_INIT", {"storage", total});
}

void SpriteManager::SendRedSaveFinishEvent(float reward, std::string_view source, std::string_view errMsg) {
    AnalyticsTool::inst().EventBuild(
        "RED_SAVE_FINISH",
        {"msg", errMsg, "reward", reward, "storage", MonkeyUserData::Instance().totalCash, "source", source});
}

void SpriteManager::SendRedRedrawSendEvent(std::string_view source) {
    AnalyticsTool::inst().EventBuild("RED_REDRAW_SEND", {"source", source});
}

void SpriteManager::OnRedPacketRefreshAmount(const std::string& amount) {
    SetRedPacketButtonText(amount);
}

void SpriteManager::SetRedPacketButtonText(const std::string& text) {
    // With no button attached the text is dropped, not kept for one attached later.
    if (IRedPackageButton* button = Button()) button->SetText(text);
}

void SpriteManager::AttachRedPacketButton(engine::Component* button) {
    // A null or unsuitable component fails the cast and also detaches the button held before.
    if (dynamic_cast<IRedPackageButton*>(button))
        redPackageButton = button;
    else
        redPackageButton.Reset();
}

IRedPackageButton* SpriteManager::Button() const {
    return dynamic_cast<IRedPackageButton*>(redPackageButton.Get());
}
