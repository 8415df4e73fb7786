// The scrolling cash-out notice as the quiz screen holds it: it rolls while the quiz runs and
// stops while something pauses play.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/config/TGameData.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/quiz/support/QuizWorld.h"
#include "game/server/BlockManager.h"
#include "game/ui/NoticeTip.h"
#include "platform/device/Reachability.h"

namespace {

constexpr const char* TICKER = "QuizCanvas/QuizPage/NoticeTip";

struct Reachable final : platform::IReachability {
    bool IsNetworkReachable() override { return true; }
};

class QuizNoticeTest : public QuizWorld {
protected:
    QuizNoticeTest() {
        scope_.reset();
        services_.reachability = &reachable_;
        scope_ = std::make_unique<platform::ScopedServices>(services_);
    }
    std::string ShownNotice() {
        engine::GameObject* ticker = Find(TICKER);
        auto* tip = ticker ? ticker->GetComponent<UI::NoticeTip>() : nullptr;
        engine::GameObject* line = tip ? tip->curTxt.Get() : nullptr;
        return line && line->ActiveInHierarchy() ? line->GetComponentInChildren<engine::Text>(true)->text
                                                 : "";
    }

    Reachable reachable_;
};

TEST_F(QuizNoticeTest, TheQuizScreenRollsNoticesAndStopsThemWhilePlayIsPaused) {
    TGameData::SetHasFinishTutorial(true);
    BlockManager::inst().Init(true);
    ServeCatalogue();
    ASSERT_TRUE(StartQuiz());
    ASSERT_NE(Find(TICKER), nullptr) << "the ticker is on the quiz page";
    ASSERT_TRUE(RunUntil([this] { return !ShownNotice().empty(); }, 6.0));
    EXPECT_EQ(ShownNotice().rfind("用户", 0), 0u) << ShownNotice();

    // A full-screen ad or a red-packet screen pauses play: the line up leaves, no new one comes.
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_PAUSE));
    RunSeconds(5.0);
    EXPECT_EQ(ShownNotice(), "");
    RunSeconds(5.0);
    EXPECT_EQ(ShownNotice(), "");
    Message::Send(MsgType::GAME_PLAY_STATE, std::any(MsgSubType::GAME_RESUME));
    EXPECT_TRUE(RunUntil([this] { return !ShownNotice().empty(); }, 6.0));
}

}  // namespace
