// The scrolling cash-out notice as the quiz screen holds it: it rolls while the quiz runs, stops
// while something pauses play, and covers nothing else on the quiz page.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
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

// Screen pixels (y down), scaled but not turned: the one thing on the page that turns is the
// round record, whose turn moves none of its pixels out of its upright box.
struct Box {
    float left, top, right, bottom;
    bool Meets(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
Box ScreenBox(const engine::GameObject& object) {
    engine::ObjectGeometry g;
    if (!engine::ComputeGeometry(object, g)) return {};
    const engine::Vector2 centre = g.toScreen.Apply(g.rect.Center());
    const engine::Vector2 across = g.toScreen.ApplyLinear({g.rect.width * 0.5f, 0.0f});
    const engine::Vector2 down = g.toScreen.ApplyLinear({0.0f, g.rect.height * 0.5f});
    const float halfW = std::hypot(across.x, across.y);
    const float halfH = std::hypot(down.x, down.y);
    return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
}
void Drawn(const engine::GameObject& object, const engine::GameObject& skip,
           std::vector<const engine::GameObject*>& out) {
    if (&object == &skip) return;
    if (object.GetComponent<engine::Graphic>()) out.push_back(&object);
    for (const auto& child : object.Children())
        Drawn(*child, skip, out);
}

TEST_F(QuizNoticeTest, TheTickerCoversNothingElseOnTheQuizPageThroughTheGlowsBreath) {
    ServeCatalogue();
    ASSERT_TRUE(StartQuiz());
    engine::GameObject* page = Find("QuizCanvas/QuizPage");
    engine::GameObject* ticker = Find(TICKER);
    ASSERT_TRUE(page && ticker);
    // Hidden ones too: the battle button, for one, shows only once logged in.
    std::vector<const engine::GameObject*> others;
    Drawn(*page, *ticker, others);
    ASSERT_GT(others.size(), 20u);
    std::set<std::string> covered;
    for (int step = 0; step < 20; ++step) {  // the glow breathes once in 1.6 s
        RunSeconds(0.1);
        engine::Screen::SetSize(720, 1280);
        const Box notice = ScreenBox(*ticker);
        ASSERT_GT(notice.bottom - notice.top, 40.0f);
        for (const engine::GameObject* other : others)
            if (notice.Meets(ScreenBox(*other))) covered.insert(other->Name());
    }
    EXPECT_EQ(covered, std::set<std::string>{});
}

}  // namespace
