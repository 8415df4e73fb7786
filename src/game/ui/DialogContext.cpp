/*
 * Builds dialog contexts and pushes them on the view stack with the view below paused. Texts,
 * flags and callbacks all travel in the context, so each must be set before the push. The exit
 * confirmation also pauses the game before it opens, and isOpenExit stays true from then until one
 * of its two callbacks clears it.
 */
#include "game/ui/DialogContext.h"

#include <any>

#include "game/launch/GlobalGameManager.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"

namespace UI {

void DialogContext::PushDialog(const std::string& title, const std::string& content, Action<> ok,
                               Action<> center, bool isShowAd, const UIType* uiType) {
    auto dialog = std::make_shared<DialogContext>(uiType ? *uiType : UIType::DialogView);
    dialog->title = title;
    dialog->content = content;
    dialog->onOk = std::move(ok);
    dialog->onCenter = std::move(center);
    dialog->isShowAD = isShowAd;
    dialog->isExitAnimCall = false;
    ContextManager::Instance().Push(std::move(dialog), true);
}

void DialogContext::PushExitAffirm(const std::string& source, Action<> okAction) {
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_PAUSE));
    isOpenExit = true;
    auto dialog = std::make_shared<DialogContext>(UIType::ExitAffirmView);
    dialog->title = LangProxy::DIALOG_EXITAFFIRM_TITLE;
    dialog->content = LangProxy::DIALOG_EXITAFFIRM_CONTEXT;
    dialog->okText = LangProxy::DIALOG_EXITAFFIRM_BTN_OK;
    dialog->centerText = LangProxy::DIALOG_EXITAFFIRM_BTN_CENTER;
    dialog->hasCloseBtn = false;
    dialog->isShowAD = true;
    dialog->isExitAnimCall = false;
    dialog->isNoHideAnim = true;
    // source and okAction are captured by value because the callback runs after this function has
    // returned. The resume is sent and the flag cleared before ToHome; okAction comes last and
    // runs even when there is no game manager.
    dialog->onOk = Action<>([source, okAction] {
        Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
        isOpenExit = false;
        if (GlobalGameManager* game = GlobalGameManager::Instance()) game->ToHome(source, 0.0f);
        okAction();
    });
    dialog->onCenter = Action<>([] {
        isOpenExit = false;
        Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
    });
    ContextManager::Instance().Push(std::move(dialog), true);
}

}  // namespace UI
