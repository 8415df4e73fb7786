// Tips and dialogs as the player sees them: the label shown, how long a tip stays, which button
// runs which callback and when, and the game-state posts of the exit confirmation.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/DialogView.h"
#include "game/ui/LangProxy.h"
#include "game/ui/TipContext.h"
#include "game/ui/TipView.h"
#include "game/ui/UIType.h"
#include "game/ui/support/ViewWorld.h"

namespace {

using UI::ContextManager;
using UI::DialogContext;
using UI::UIType;

// Runs tips and dialogs through the real context stack and reads the result from the objects of
// their views. The callbacks append names to a vector local to the test, so a comparison shows
// which of them ran, in what order and how often.
class TipDialogTest : public ::testing::Test {
protected:
    TipDialogTest() { world_.Config().LoadTables(); }

    ContextManager& Stack() { return ContextManager::Instance(); }
    std::string Label(const UIType& type, const std::string& path) {
        engine::GameObject* view = world_.View(type);
        engine::GameObject* label = view ? view->Find(path) : nullptr;
        // The marker keeps a missing view or label apart from a label that is there but empty.
        return label ? label->GetComponent<engine::Text>()->text : "<none>";
    }
    // The tip now on show, or null. A closed tip's view stays in the world as a hidden object, so
    // the check of ActiveSelf keeps a tip that has already gone from being returned.
    std::shared_ptr<UI::TipContext> ShownTip() {
        engine::GameObject* view = world_.View(UIType::TipView);
        return view && view->ActiveSelf() ? view->GetComponent<UI::TipView>()->CurrentTip() : nullptr;
    }
    // Adds no frame after the tap, so the checks that follow see what the press itself has done.
    void Tap(const UIType& type, const std::string& path) {
        ASSERT_TRUE(world_.Tap(world_.View(type)->Find(path))) << path;
    }

    ViewWorld world_;
};

TEST_F(TipDialogTest, ATipShowsItsLocalizedTextAndClosesAfterItsDuration) {
    std::vector<std::string> completed;
    ContextManager::PushTip("LB_NETWORK_ERROR", 3.0f);
    world_.Frames(2);
    ASSERT_NE(ShownTip(), nullptr);
    // PushTip takes only a text and a duration, so the callback is put on the context that the
    // view holds. That works only once the tip is on show.
    ShownTip()->completed = Action<>([&] { completed.push_back("tip"); });
    EXPECT_EQ(Label(UIType::TipView, "Panel/Text"), LangProxy::Instance()->getText("LB_NETWORK_ERROR"));
    // Rules out that the bare key is shown, which the comparison above would miss if the lookup
    // handed the key back.
    EXPECT_NE(Label(UIType::TipView, "Panel/Text"), "LB_NETWORK_ERROR");
    world_.RunSeconds(0.3);
    world_.Screenshot("tip");

    // 0.3 s and 2.6 s make about 2.9 s, just short of the 3 s asked for. The 0.2 s after this
    // check carry the time past them.
    world_.RunSeconds(2.6);
    EXPECT_EQ(Stack().GetCount(), 1);
    world_.RunSeconds(0.2);
    EXPECT_EQ(Stack().GetCount(), 0) << "popped after 3 s";
    EXPECT_TRUE(completed.empty()) << "completed waits for the fade-out";
    // Leaving the stack and being finished are two steps: completed runs, and the view is hidden,
    // only when the fade-out has ended.
    world_.RunSeconds(0.4);
    EXPECT_EQ(completed, (std::vector<std::string>{"tip"}));
    EXPECT_FALSE(world_.View(UIType::TipView)->ActiveSelf());
}

TEST_F(TipDialogTest, TwoTipsInARowTheSecondReplacesTheFirstAndEachKeepsItsOwnDuration) {
    std::vector<std::string> completed;
    // This text is not a key of the language table, and it is expected on the label unchanged.
    ContextManager::PushTip("第一条", 2.0f);
    world_.Frames(2);
    ShownTip()->completed = Action<>([&] { completed.push_back("first"); });
    world_.RunSeconds(0.5);
    ContextManager::PushTip("第二条", 3.0f);
    world_.Frames(1);
    EXPECT_EQ(Label(UIType::TipView, "Panel/Text"), "第二条") << "replaced at once";
    EXPECT_EQ(Stack().GetCount(), 1);
    // A replaced tip has no fade-out to wait for: its completed runs within the frame that shows
    // its successor.
    EXPECT_EQ(completed, (std::vector<std::string>{"first"})) << "the first tip has gone";
    // Set on the second tip's own context, so a callback run for the wrong tip would show up as a
    // wrong name.
    ShownTip()->completed = Action<>([&] { completed.push_back("second"); });

    world_.RunSeconds(2.0);  // 2.5 s after the first: its own time would be over
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_EQ(Label(UIType::TipView, "Panel/Text"), "第二条");
    // 2.0 s and 1.1 s make 3.1 s since the second push, just past its own 3 s.
    world_.RunSeconds(1.1);
    EXPECT_EQ(Stack().GetCount(), 0) << "the second closes 3 s after it was pushed";
    world_.RunSeconds(0.4);
    // Each callback has run once: the end of the second tip does not call the first one's again.
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TipDialogTest, ANetworkErrorTipAddsTheMessage) {
    const std::string base = LangProxy::Instance()->getText(LangProxy::LANG_NETWORK_ERROR);
    // An empty message must leave no dangling colon, so the plain text is expected; "timeout"
    // gives the text followed by ":timeout". The second round starts while the first tip is still
    // up and so replaces it.
    for (const auto& [message, shown] :
         std::vector<std::pair<std::string, std::string>>{{"", base}, {"timeout", base + ":timeout"}}) {
        ContextManager::HintNetError(message);
        world_.Frames(2);
        EXPECT_EQ(Label(UIType::TipView, "Panel/Text"), shown);
        ASSERT_NE(ShownTip(), nullptr);
        EXPECT_EQ(ShownTip()->duraction, 2.0f);
    }
}

TEST_F(TipDialogTest, APlainDialogRunsItsCallbackAsSoonAsAButtonIsPressed) {
    std::vector<std::string> ran;
    // The false at the end makes the callbacks run at the press. A DialogContext filled by hand,
    // as in the next test, waits for the exit animation instead.
    DialogContext::PushDialog("提示", "确定要领取奖励吗？", Action<>([&] { ran.push_back("ok"); }),
                              Action<>([&] { ran.push_back("center"); }), false);
    world_.Frames(2);
    world_.RunSeconds(0.4);
    EXPECT_EQ(Label(UIType::DialogView, "Panel/Title"), "提示");
    // No button captions were passed in, so these are the default ones.
    EXPECT_EQ(Label(UIType::DialogView, "Panel/BtnOk/Label"), "确定");
    EXPECT_EQ(Label(UIType::DialogView, "Panel/BtnCenter/Label"), "取消");
    world_.Screenshot("dialog");

    Tap(UIType::DialogView, "Panel/BtnOk");
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(world_.View(UIType::DialogView)->ActiveSelf()) << "the exit animation still plays";
    EXPECT_EQ(Stack().GetCount(), 0);
    world_.RunSeconds(0.4);
    EXPECT_FALSE(world_.View(UIType::DialogView)->ActiveSelf());
    // Checked again after the exit, since that is the other moment at which a dialog may run its
    // callback.
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"})) << "called once";
}

TEST_F(TipDialogTest, ADialogThatCallsAfterItsExitRunsTheCallbackOfTheButtonPressed) {
    struct Case {
        const char* button;
        const char* expected;
    };
    // The close button counts as the center button: pressing it is expected to run onCenter and
    // not onOk.
    for (const Case& c :
         {Case{"Panel/BtnCenter", "center"}, Case{"Panel/BtnClose", "center"}, Case{"Panel/BtnOk", "ok"}}) {
        // A fresh list for each round, so every button has to cause exactly one call, although the
        // rounds show the same view one after another.
        std::vector<std::string> ran;
        auto dialog = std::make_shared<DialogContext>();
        dialog->title = "LB_COMPLETED_NOTICE_TITLE";
        dialog->content = "内容";
        dialog->onOk = Action<>([&] { ran.push_back("ok"); });
        dialog->onCenter = Action<>([&] { ran.push_back("center"); });
        // Pushed directly and not through PushDialog, so the moment of the callback stays at the
        // context's default.
        Stack().Push(dialog, true);
        world_.Frames(2);
        world_.RunSeconds(0.4);
        Tap(UIType::DialogView, c.button);
        EXPECT_TRUE(ran.empty()) << c.button << ": waits for the exit animation";
        world_.RunSeconds(0.4);
        EXPECT_EQ(ran, (std::vector<std::string>{c.expected})) << c.button;
    }
}

TEST_F(TipDialogTest, ADialogOpenedWhileThePreviousOneFadesOutStillGetsThePreviousCallbackRun) {
    std::vector<std::string> ran;
    auto first = std::make_shared<DialogContext>();
    first->title = "第一个";
    first->onOk = Action<>([&] { ran.push_back("first ok"); });
    Stack().Push(first, true);
    world_.Frames(2);
    world_.RunSeconds(0.4);
    Tap(UIType::DialogView, "Panel/BtnOk");
    // The other tests allow 0.4 s for this exit, so after 0.1 s the first callback is still
    // outstanding.
    world_.RunSeconds(0.1);  // still fading out
    ASSERT_TRUE(ran.empty());
    auto second = std::make_shared<DialogContext>();
    second->title = "第二个";
    Stack().Push(second, true);
    world_.Frames(2);
    // Entering the view anew cuts the first dialog's exit short. Its callback has to run at that
    // moment, or the player's press would be lost with it.
    EXPECT_EQ(ran, (std::vector<std::string>{"first ok"}));
    EXPECT_EQ(Label(UIType::DialogView, "Panel/Title"), "第二个");
    EXPECT_TRUE(world_.View(UIType::DialogView)->ActiveSelf());
    // Long enough for the first exit to have ended on its own; it must not call the callback a
    // second time.
    world_.RunSeconds(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first ok"}));
}

TEST_F(TipDialogTest, ADialogPushedWhileADialogIsShownIsNotShown) {
    std::vector<std::string> ran;
    DialogContext::PushDialog("第一个", "A", Action<>([&] { ran.push_back("first"); }), {}, false);
    world_.Frames(2);
    // Both dialogs have the same context class, so this push enters the shown dialog again and its
    // own context is dropped, callbacks included.
    DialogContext::PushDialog("第二个", "B", Action<>([&] { ran.push_back("second"); }), {}, false);
    world_.Frames(2);
    EXPECT_EQ(Stack().GetCount(), 1);
    EXPECT_EQ(Label(UIType::DialogView, "Panel/Title"), "第一个");
    world_.RunSeconds(0.4);
    Tap(UIType::DialogView, "Panel/BtnOk");
    // The button still belongs to the first dialog: "second" does not run.
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST_F(TipDialogTest, TheExitConfirmationPausesTheGameAndResumesItOnEitherButton) {
    std::vector<std::string> states;
    // Uses the throwing form of any_cast, so this listener relies on GAME_PLAY_STATE messages
    // carrying a MsgSubType.
    MessageListener listener(
        [&](const std::any& p) { states.push_back(std::string(NameOf(std::any_cast<MsgSubType>(p)))); });
    Message::AddListener(MsgType::GAME_PLAY_STATE, listener);
    int okCalls = 0;
    DialogContext::PushExitAffirm("HOME", Action<>([&] { ++okCalls; }));
    world_.Frames(2);
    EXPECT_TRUE(DialogContext::isOpenExit);
    EXPECT_EQ(states, (std::vector<std::string>{"GAME_PAUSE"}));
    world_.RunSeconds(0.4);
    EXPECT_FALSE(world_.View(UIType::ExitAffirmView)->Find("Panel/BtnClose")) << "no close button";
    EXPECT_EQ(Label(UIType::ExitAffirmView, "Panel/Title"),
              LangProxy::Instance()->getText(LangProxy::DIALOG_EXITAFFIRM_TITLE));
    world_.Screenshot("exit-affirm");

    // The center button declines to leave: the game resumes, the callback stays uncalled and the
    // view goes without an exit animation.
    Tap(UIType::ExitAffirmView, "Panel/BtnCenter");
    EXPECT_FALSE(DialogContext::isOpenExit);
    EXPECT_FALSE(world_.View(UIType::ExitAffirmView)->ActiveSelf()) << "hidden at once";
    EXPECT_EQ(okCalls, 0);

    // Asked a second time, which also shows that the declined question has left the stack free for
    // a new one.
    DialogContext::PushExitAffirm("HOME", Action<>([&] { ++okCalls; }));
    world_.Frames(2);
    world_.RunSeconds(0.4);
    Tap(UIType::ExitAffirmView, "Panel/BtnOk");
    EXPECT_EQ(okCalls, 1) << "at once, not after the ad";
    EXPECT_FALSE(DialogContext::isOpenExit);
    // The first question gives GAME_PAUSE and, when declined, GAME_RESUME. The second gives
    // GAME_PAUSE again and, when accepted, GAME_RESUME followed by GAME_STOP, so the game is
    // resumed before it is stopped.
    EXPECT_EQ(states, (std::vector<std::string>{"GAME_PAUSE", "GAME_RESUME", "GAME_PAUSE", "GAME_RESUME",
                                                "GAME_STOP"}));
    // The listener refers to the local list of states, so it has to go before the test returns.
    Message::RemoveListener(MsgType::GAME_PLAY_STATE, listener);
}

// A dialog whose template is missing must not stay on the stack: every later dialog of the same
// class would enter it again and never show, the exit question included.
TEST_F(TipDialogTest, ADialogWithoutItsTemplateLeavesTheStackAndLaterDialogsShow) {
    // Static because a context refers to its UIType and does not copy it, so the object must
    // outlive any context made with it.
    static const UIType missing("View/Dialogs/NoSuchNoticeView");
    DialogContext::PushExitAffirm("HOME", Action<>([] {}));
    world_.Frames(2);
    ASSERT_EQ(Stack().GetCount(), 1);

    // The last argument replaces the view type the dialog would normally use, here with one for
    // which no template exists.
    DialogContext::PushDialog("LB_COMPLETED_NOTICE_TITLE", "LB_COMPLETED_NOTICE_CONTEXT", {}, {}, false,
                              &missing);
    // One frame more than usual, so that the failed load can also take its context off the stack
    // again.
    world_.Frames(3);
    EXPECT_EQ(Stack().GetCount(), 1) << "the stack as it was";
    // Compares addresses: the entry on top must refer to the very UIType of the exit question, not
    // to one that merely looks the same.
    EXPECT_EQ(&Stack().Contexts().back()->ViewType, &UIType::ExitAffirmView);
    // Shows that the question below still answers to taps after the failed push has come and gone
    // above it.
    Tap(UIType::ExitAffirmView, "Panel/BtnCenter");
    EXPECT_EQ(Stack().GetCount(), 0);

    // The same failure with an empty stack, where there is no view below to go back to.
    DialogContext::PushDialog("LB_COMPLETED_NOTICE_TITLE", "LB_COMPLETED_NOTICE_CONTEXT", {}, {}, false,
                              &missing);
    world_.Frames(3);
    EXPECT_EQ(Stack().GetCount(), 0);
    DialogContext::PushExitAffirm("HOME", Action<>([] {}));
    world_.Frames(2);
    world_.RunSeconds(0.4);
    ASSERT_NE(world_.View(UIType::ExitAffirmView), nullptr);
    EXPECT_TRUE(world_.View(UIType::ExitAffirmView)->ActiveSelf());
    EXPECT_EQ(Stack().GetCount(), 1);
}

}  // namespace
