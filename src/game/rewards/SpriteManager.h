#pragma once
// The red-packet manager: whether red packets work on this device in this run, the login to the
// reward server, the red-packet analytics events and the red-packet button of the screen now
// shown. Lives for the whole run.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/launch/ComponentSingleton.h"

// What the manager drives on a red-packet button; the button component implements it.
class IRedPackageButton {
public:
    virtual void SetText(const std::string& text) = 0;

protected:
    ~IRedPackageButton() = default;
};

class SpriteManager : public ComponentSingleton<SpriteManager> {
public:
    // Starts the login; sends nothing once logged in.
    void Init();

    // Red packets, battle and check-in work only when the remote switch blockAB is empty (the
    // reward-server client is enabled) and the tutorial is finished.
    static bool IsRedPacketWorking();

    // "RED_INIT" with "storage" = the balance in yuan, at every successful login.
    static void SendRedInitEvent(float total);
    // "RED_SAVE_FINISH" with "msg", "reward" (yuan), "storage" (the balance in fen) and "source".
    static void SendRedSaveFinishEvent(float reward, std::string_view source, std::string_view errMsg);
    // "RED_REDRAW_SEND" with "source".
    static void SendRedRedrawSendEvent(std::string_view source);

    // Shows a new balance text on the attached button.
    void OnRedPacketRefreshAmount(const std::string& amount);
    void SetRedPacketButtonText(const std::string& text);

    // The button of the screen now shown: a component that implements IRedPackageButton (others
    // are not attached). Detached automatically when it is destroyed.
    void AttachRedPacketButton(engine::Component* button);
    void DetachRedPacketButton() { redPackageButton.Reset(); }
    bool HasRedPacketButton() const { return Button() != nullptr; }

private:
    IRedPackageButton* Button() const;

    engine::Ref<engine::Component> redPackageButton;
};
