#pragma once
// The red-packet manager: whether red packets work on this device in this run, whether one may
// be offered now (tutorial, login, odds), which red-packet screen opens, the red-packet button of
// the screen now shown, the login to the reward server, packets won elsewhere, the song-task
// cool-down and the red-packet analytics events. Lives for the whole run; main thread only.
//
//   SpriteManager::GetSingleton()->OnRedPacketClick(false);   // the wallet opens
//   SpriteManager::GetSingleton()->RewardRedPack(2, 0.3f, "Wheel_3");
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/launch/ComponentSingleton.h"

// What the manager drives on a red-packet button; the button component implements it.
class IRedPackageButton {
public:
    virtual void SetText(const std::string& text) = 0;
    // true: a packet waits to be opened (the button animates and hides the balance).
    virtual void SetAnim(bool value) = 0;

protected:
    ~IRedPackageButton() = default;
};

class SpriteManager : public ComponentSingleton<SpriteManager> {
public:
    // Kinds of red packet, the `type` the server is told.
    static constexpr std::int32_t RED_TYPE_RED = 0;
    static constexpr std::int32_t RED_TYPE_BOX = 1;
    static constexpr std::int32_t RED_TYPE_WHEEL = 2;

    // ---- queries -------------------------------------------------------------------------------
    // Red packets, battle and check-in work only when the remote switch blockAB is empty (the
    // reward-server client is enabled) and the tutorial is finished.
    static bool IsRedPacketWorking();
    bool IsCurStageTriggered() const { return isCurStageTriggered; }
    void SetIsCurStageTriggered(bool value) { isCurStageTriggered = value; }
    int TryShowNumber() const { return tryShowNumber; }

    // The song-task cool-down: "mm:ss" left, or empty once it has run out.
    // (Kept with the account data, so they need no manager object.)
    static std::string GetTaskLeftTime();
    static bool CanGetTask() { return GetTaskLeftTime().empty(); }
    static void ResetTaskTime();

    // ---- showing a packet ----------------------------------------------------------------------
    // The central decision: the wallet (canOpen false), the flying packet or the open screen.
    // True when a screen was opened for the player now.
    bool TryShowRedPacket(bool canOpen, bool isNew, std::string_view source, bool ignoreChance,
                          std::int32_t redType);
    // The odds: always for a packet that is not new, free, or ignores the chance; otherwise a
    // roll at the rate of the balance's step, with the pity counter below the first step.
    bool CheckChance(bool isNew, bool ignoreChance);
    void OnRedPacketClick(bool canOpen);
    void OnTriggerRedPackage(bool ignoreChance, std::int32_t redType);
    // param is "true|false" (the packet still waits: animate) or "true|true" (opened: still).
    void OnRedPacketDismiss(std::string_view param, bool needResume);

    // ---- the button and the stage --------------------------------------------------------------
    // A screen with a red-packet button became current: attach, show or hide, balance and state;
    // start the login (and the configuration fetch before it) when not logged in yet.
    void OnRedPacketResumeUi(engine::Component* button);
    // The same without starting anything: for a button whose screen's own start-up logs in (the
    // quiz scene's). The button follows the login answer when it comes.
    void AttachRedPacketButton(engine::Component* button);
    void OnRedPacketDestroyUi() { redPackageButton.Reset(); }
    void DetachRedPacketButton() { OnRedPacketDestroyUi(); }
    bool HasRedPacketButton() const { return Button() != nullptr; }
    // The attached button's object, or null.
    engine::GameObject* RedPacketButtonObject() const;

    void OnRedPacketRefreshAmount(const std::string& amount);
    void SetRedPacketButtonActive(bool active);
    void SetRedPacketButtonAnimate(bool animate);
    void SetRedPacketButtonText(const std::string& text);
    void OnRedPacketAdReward(std::string_view) { SetRedPacketButtonAnimate(false); }

    void OnStageStart();
    void OnStageFinish();
    void PauseGame();
    void ResumeGame();

    // ---- server and rewards --------------------------------------------------------------------
    // Starts the login (sends nothing once logged in) and shows or hides the button by the
    // switch just read.
    void Init();
    void SendLogin(std::int32_t day);
    // Credits a packet of `money` yuan won elsewhere: the server is told the kind (it decides
    // what it credits), the reward pop-up is queued (ON_GET_RED) and the balance shown grows.
    void RewardRedPack(std::int32_t type, float money, std::string_view source);

    // ---- analytics -----------------------------------------------------------------------------
    // "RED_INIT" with "storage" = the balance in yuan, at every successful login.
    static void SendRedInitEvent(float total);
    static void SendRedGetEvent(std::string_view source);
    static void SendRedOpenSendEvent(std::string_view source);
    static void SendRedOpenFinishEvent(float reward, std::string_view source, std::string_view errMsg);
    static void SendRedSaveSendEvent(float reward, std::string_view source);
    // "RED_SAVE_FINISH" with "msg", "reward" (yuan), "storage" (the balance in fen) and "source".
    static void SendRedSaveFinishEvent(float reward, std::string_view source, std::string_view errMsg);
    // "RED_REDRAW_SEND" with "source".
    static void SendRedRedrawSendEvent(std::string_view source);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IRedPackageButton* Button() const;
    void ShowButtonState(engine::Component* button);
    void SubscribeStartUser();
    void OnStartUser(const std::any& payload);
    void onTriggerRed(const std::any& payload);
    void OnBalanceAnswer(const std::any& payload);
    // The tutorial has finished: a hidden button may show now.
    void OnSwitchChanged(const std::any& payload);

    engine::Ref<engine::Component> redPackageButton;
    int tryShowNumber = 0;  // consecutive failed rolls below the first odds step
    bool isStageStarted = false;
    bool isCurStageTriggered = false;
    bool _listeningStartUser = false;
};
