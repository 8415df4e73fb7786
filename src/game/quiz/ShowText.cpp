/*
 * Fills the help block with one of two cash-out texts built around the current right-answer count.
 * Both openers go through Show, which sets text, opacity and content height together. Closing
 * changes only opacity and height, so the old text stays in the label. Start opens the first text.
 */
#include "game/quiz/ShowText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/ui/LangProxy.h"

namespace {

// Read once per opening, so a text already on screen keeps its number until it is opened again.
std::string RightCount() {
    return std::to_string(GameData::Instance().RightMusicNumber());
}

}  // namespace

void ShowText::Start() {
    OpenHelpText();
}

void ShowText::OpenHelpText() {
    Show(LangProxy::Shown("0.3元提现说明:\n新手专享，猜对5首歌即可领取\n【当前已猜对歌曲数】：") +
             RightCount() + LangProxy::Shown("首"),
         1.0f, OPEN_HEIGHT);
}

void ShowText::OpenHelpText_2() {
    // The days logged in always read 0: nothing counts them.
    Show(LangProxy::Shown(
             "1.0元提现说明:"
             "\n连续登录5天，每天猜对20首歌曲，即可提现\n【已登录天数】：0天\n【当前已猜对歌曲数】：") +
             RightCount() + LangProxy::Shown("首"),
         1.0f, OPEN_HEIGHT);
}

void ShowText::CloseHelpText() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    if (contentRectTransform) contentRectTransform->rectTransform.sizeDelta.y = CLOSED_HEIGHT;
}

void ShowText::Show(const std::string& content, float alpha, float height) {
    if (text) text->SetText(content);
    if (canvasGroup) canvasGroup->alpha = alpha;
    if (contentRectTransform) contentRectTransform->rectTransform.sizeDelta.y = height;
}
