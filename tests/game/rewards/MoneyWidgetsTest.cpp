// The local money and gold labels, the exchange panel's lines, the milestone line of the
// red-packet button, and the gold-to-money exchange as the player sees and stores it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/config/My.h"
#include "game/launch/EventManger.h"
#include "game/quiz/MenuManager.h"
#include "game/quiz/MusicRightAddMoney.h"
#include "game/rewards/AddMoneyGoldText.h"
#include "game/rewards/AddMoneyText.h"
#include "game/rewards/GoldSet.h"
#include "game/rewards/MoneySet.h"
#include "game/rewards/SetRedPackageButtonAndText.h"
#include "game/rewards/support/MoneyWidgetWorld.h"
#include "game/ui/LangProxy.h"

namespace {

// The whole label text is compared, rich-text tags included, so a changed colour or size in the
// widget fails these expectations just as a wrong amount does.
std::string Worth(const std::string& yuan) {
    return "可兑换现金<color=red><size=50>" + yuan + "</size></color>元";
}

class MoneyWidgetsTest : public MoneyWidgetWorld {
protected:
    GameData& Data() { return GameData::Instance(); }

    // The label's text at every frame for `seconds`.
    std::vector<std::string> Record(const engine::Component* widget, double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.45 s is 27 frames even if the product lands
        // a hair low. Entry 0 is the text after one frame, so entry 23 is the text after 24
        // frames, or 0.4 s.
        std::vector<std::string> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            Frames();
            seen.push_back(LabelOf(widget));
        }
        return seen;
    }
};

// ---- MoneySet ---------------------------------------------------------------------------------

TEST_F(MoneyWidgetsTest, MoneyShowsWholeFenWithTwoDecimalsEvenForFloatsStoredJustBelow) {
    const float justUnderThirty = 0.29f + 0.01f;  // 0.29999998 in floats
    // Guards the case itself: if the sum were not below 0.3, the row that expects "0.30" from it
    // would prove nothing.
    ASSERT_LT(static_cast<double>(justUnderThirty), 0.3);
    const struct {
        float money;
        const char* shown;
    } cases[] = {
        {0.52f, "0.52"},      {0.29f, "0.29"},  {1.13f, "1.13"},   {12.3f, "12.30"},
        {0.0f, "0.00"},       {1.0f, "1.00"},   {0.519f, "0.51"},  {justUnderThirty, "0.30"},
        {2002.5f, "2002.50"}, {0.015f, "0.01"}, {-0.05f, "-0.05"},
    };
    // The rows rule out both simple conversions. Cutting 29.999998 fen down gives 29, and rounding
    // 51.9 fen gives 52, but the label has to show 0.30 and 0.51.
    for (const auto& c : cases) {
        Data().SetMoney(c.money);
        // A new label for each row, because the plain value appears when a label starts, while a
        // later change would be counted towards. The old label is destroyed and a frame run before
        // the next one takes its name.
        auto* money = AddLabelWidget<MoneySet>("Money");
        money->endString = "元";
        Frames();  // Start: the plain value at once
        EXPECT_EQ(LabelOf(money), std::string(c.shown) + "元") << c.money;
        EXPECT_FALSE(money->IsCounting());
        engine::Destroy(&money->GetGameObject());
        Frames();
    }
}

TEST_F(MoneyWidgetsTest, MoneyCountsUpFromTheOldAmountInFourTenthsOfASecond) {
    Data().SetMoney(0.5f);
    auto* money = AddLabelWidget<MoneySet>("Money");
    money->startString = "¥";
    Frames();
    ASSERT_EQ(LabelOf(money), "¥0.50");

    Data().SetMoney(1.5f);
    Announce("MoneyChange");
    // 27 frames outlast a count of about 24, so the last entry is the finished amount.
    const std::vector<std::string> seen = Record(money, 0.45);
    EXPECT_EQ(seen.back(), "¥1.50");
    const std::regex step(R"(¥(\d+)\.(\d\d))");
    int previous = 50;
    int distinct = 0;
    for (const std::string& text : seen) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, step)) << text;
        // Whole fen keep the comparison exact: "¥1.07" becomes 1 * 100 + 7 = 107, compared with
        // the 50 of the starting label.
        const int fen = std::stoi(m[1]) * 100 + std::stoi(m[2]);
        EXPECT_GE(fen, previous) << text;
        distinct += fen != previous ? 1 : 0;
        previous = fen;
    }
    EXPECT_GT(distinct, 10) << "a count, not a jump";
    // Not there before 0.4 s.
    Data().SetMoney(2.5f);
    Announce("MoneyChange");
    // The two checks bracket the length of the count: at 0.3 s it must still be running, and at
    // 0.3 + 0.15 = 0.45 s it must have arrived.
    RunSeconds(0.3);
    EXPECT_NE(LabelOf(money), "¥2.50");
    RunSeconds(0.15);
    EXPECT_EQ(LabelOf(money), "¥2.50");
}

TEST_F(MoneyWidgetsTest, MoneyChangesDuringACountWaitTheirTurnAndTheLabelEndsOnTheLatest) {
    Data().SetMoney(0.0f);
    auto* money = AddLabelWidget<MoneySet>("Money");
    Frames();
    Data().SetMoney(1.0f);
    Announce("MoneyChange");
    std::vector<std::string> seen = Record(money, 0.1);
    Data().SetMoney(2.0f);
    Announce("MoneyChange");
    // Announced in the same frame as 2.00, with the count to 1.00 still running. The label has to
    // keep both amounts in order; reading just the latest one after the first count would skip
    // 2.00.
    Data().SetMoney(0.5f);
    Announce("MoneyChange");
    for (const std::string& text : Record(money, 1.5))
        seen.push_back(text);

    // Three counts one after another, each of about 0.4 s: up to 1.00, up to 2.00, down to 0.50.
    const auto at = [&](const std::string& text, size_t from = 0) {
        // A missing text gives seen.size(). Passed on as the next search's start it leaves an
        // empty range, so one miss carries through to `last` and a single assertion catches it.
        return static_cast<int>(std::find(seen.begin() + static_cast<long>(from), seen.end(), text) -
                                seen.begin());
    };
    const int one = at("1.00");
    const int two = at("2.00", static_cast<size_t>(one));
    // The search has to start at the 2.00: the climb from 0.00 to 1.00 can pass through 0.50,
    // which would otherwise be taken for the end of the third count.
    const int last = at("0.50", static_cast<size_t>(two));
    ASSERT_LT(last, static_cast<int>(seen.size()));
    // 0.4 s at 60 frames a second is 24 frames; the tolerance leaves room for the frames in which
    // a count starts or hands over to the next.
    EXPECT_NEAR(one, 24, 2);
    EXPECT_NEAR(two - one, 24, 2);
    EXPECT_NEAR(last - two, 24, 2);
    for (int i = 0; i < static_cast<int>(seen.size()); ++i) {
        const double value = std::stod(seen[static_cast<size_t>(i)]);
        if (i < one) {
            EXPECT_LE(value, 1.0) << i;
        } else if (i < two) {
            EXPECT_GE(value, 1.0) << i;
        } else if (i < last) {
            EXPECT_GE(value, 0.5) << "counting down to 0.50 never passes it";
        } else {
            EXPECT_EQ(seen[static_cast<size_t>(i)], "0.50") << i;
        }
    }
    EXPECT_FALSE(money->IsCounting());
}

TEST_F(MoneyWidgetsTest, AMoneyLabelDestroyedMidCountStopsItsCountAndItsListener) {
    auto* money = AddLabelWidget<MoneySet>("Money");
    auto* gold = AddLabelWidget<GoldSet>("Gold");
    AddLabelWidget<AddMoneyGoldText>("Spend");
    AddLabelWidget<AddMoneyText>("Worth");
    AddLabelWidget<SetRedPackageButtonAndText>("Milestone");
    // Read after the widgets are added but before a frame runs, so the increases below show that
    // they subscribe during their first frame. Differences are compared because the hub may
    // already hold other handlers.
    const int goldBefore = hub_->HandlerCount("GoldChange");
    const int moneyBefore = hub_->HandlerCount("MoneyChange");
    const int rightBefore = hub_->HandlerCount("MusicRight");
    Frames();
    // The three are the gold label and the two exchange lines, which both follow the gold count.
    EXPECT_EQ(hub_->HandlerCount("GoldChange"), goldBefore + 3);
    EXPECT_EQ(hub_->HandlerCount("MoneyChange"), moneyBefore + 1);
    EXPECT_EQ(hub_->HandlerCount("MusicRight"), rightBefore + 1);

    Data().SetMoney(5.0f);
    Announce("MoneyChange");
    Data().SetGoldNumber(9000);
    Announce("GoldChange");
    Frames(3);
    ASSERT_TRUE(money->IsCounting());
    ASSERT_TRUE(gold->IsCounting());
    ASSERT_GT(Engine().Tweens().ActiveCount(), 0);
    for (const char* name : {"Money", "Gold", "Spend", "Worth", "Milestone"})
        engine::Destroy(Engine().Scenes().FindByPath(std::string("Canvas/") + name));
    Frames();
    // A tween that outlived its label would go on writing to an object that is gone.
    EXPECT_EQ(Engine().Tweens().ActiveCount(), 0);
    EXPECT_EQ(hub_->HandlerCount("GoldChange"), goldBefore);
    EXPECT_EQ(hub_->HandlerCount("MoneyChange"), moneyBefore);
    EXPECT_EQ(hub_->HandlerCount("MusicRight"), rightBefore);
    // No expectation follows these calls. They give a handler or tween left behind the chance to
    // run against a destroyed widget, which would show as a crash.
    Announce("MoneyChange");
    Announce("GoldChange");
    Announce("MusicRight");
    RunSeconds(0.5);
}

// ---- GoldSet ----------------------------------------------------------------------------------

TEST_F(MoneyWidgetsTest, GoldCountsUpFromNothingAtStartAndOnToEachNewCount) {
    Data().SetGoldNumber(1234);
    auto* gold = AddLabelWidget<GoldSet>("Gold");
    gold->startString = "金币";
    gold->endString = "个";
    const std::regex step(R"(金币(\d+)个)");
    const auto count = [&](const std::string& text) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, step)) << text;
        // The -1 for a text that does not match also fails the comparison with `previous`, which
        // starts at 0. EXPECT is used above because ASSERT cannot return from a lambda that yields
        // a value.
        return m.empty() ? -1 : std::stoi(m[1]);
    };
    Frames();
    EXPECT_LT(count(LabelOf(gold)), 300) << "the count starts from nothing";
    RunSeconds(0.2);
    const int half = count(LabelOf(gold));
    EXPECT_GT(half, 300);
    EXPECT_LT(half, 1234);
    RunSeconds(0.25);
    EXPECT_EQ(LabelOf(gold), "金币1234个");

    // A change in the middle of a count turns it from where it stands, never back.
    Data().SetGoldNumber(5000);
    Announce("GoldChange");
    RunSeconds(0.2);
    Data().SetGoldNumber(8000);
    Announce("GoldChange");
    int previous = 0;
    // Unlike the money label, gold does not queue its changes. Finishing the count to 5000 first
    // would take about 0.2 s more and the count to 8000 another 0.4 s, so 8000 would be missed
    // within 0.45 s.
    std::vector<std::string> seen = Record(gold, 0.45);
    for (const std::string& text : seen) {
        EXPECT_GE(count(text), previous) << text;
        previous = count(text);
    }
    EXPECT_EQ(seen.back(), "金币8000个");
}

TEST_F(MoneyWidgetsTest, GoldAtZeroShowsZeroAtOnce) {
    auto* gold = AddLabelWidget<GoldSet>("Gold");
    Frames();
    EXPECT_EQ(LabelOf(gold), "0");
    EXPECT_FALSE(gold->IsCounting());
}

// ---- the exchange panel's lines ---------------------------------------------------------------

TEST_F(MoneyWidgetsTest, TheExchangeLinesShowTheWholeThousandsAndWhatTheyAreWorth) {
    auto* spend = AddLabelWidget<AddMoneyGoldText>("Spend");
    auto* worth = AddLabelWidget<AddMoneyText>("Worth");
    Frames();
    EXPECT_EQ(LabelOf(spend), "消耗0金币");
    EXPECT_EQ(LabelOf(worth), Worth("0.00"));
    const struct {
        std::int32_t gold;
        const char* spent;
        const char* yuan;
    } cases[] = {
        {12345, "12000", "0.12"},   {999, "0", "0.00"},     {1000, "1000", "0.01"},
        {100000, "100000", "1.00"}, {2500, "2000", "0.02"}, {-2500, "0", "0.00"},
    };
    for (const auto& c : cases) {
        // 12345 gold holds 12 whole thousands: 12000 is spent and 12 fen, 0.12, is gained. No
        // frame runs between the announcement and the checks, so the lines must refresh inside the
        // handler itself.
        Data().SetGoldNumber(c.gold);
        Announce("GoldChange");
        EXPECT_EQ(LabelOf(spend), std::string("消耗") + c.spent + "金币") << c.gold;
        EXPECT_EQ(LabelOf(worth), Worth(c.yuan)) << c.gold;
    }
}

// ---- SetRedPackageButtonAndText ---------------------------------------------------------------

TEST_F(MoneyWidgetsTest, TheMilestoneLineShowsTheStepAtStartAndAgreesWithTheLineAbove) {
    Data().SetRightMusicNumber(20);
    Data().SetMoneyMusicNumberIndex(1);
    auto* line = AddLabelWidget<SetRedPackageButtonAndText>("Milestone");
    auto* above = AddLabelWidget<MusicRightAddMoney>("NextMilestone");
    Frames(1);
    EXPECT_EQ(LabelOf(line), "11/18") << "filled at start: 11 of the 18 answers from 9 to 27";
    EXPECT_EQ(above->Number(), 7) << "再答对7首";

    const struct {
        std::int32_t right;
        std::int32_t index;
        const char* shown;
    } cases[] = {
        {5, 0, "5/9"},        {0, 0, "0/9"},           {30, 2, "3/20"},         {9, 1, "0/18"},
        {1500, 11, "38/540"}, {2002, 12, "2002/2002"}, {9999, 40, "2002/2002"}, {4, -1, "4/9"},
    };
    for (const auto& c : cases) {
        // At index 2 the step starts at 27, so 30 answers show 30 - 27 = 3 of 20. An index of -1
        // behaves like 0, and indexes 12 and 40 both show the finished line.
        Data().SetRightMusicNumber(c.right);
        Data().SetMoneyMusicNumberIndex(c.index);
        Announce("GoldChange");
        Announce("MoneyChange");
        EXPECT_NE(LabelOf(line), c.shown) << "only an answer refreshes it";
        Announce("MusicRight");
        EXPECT_EQ(LabelOf(line), c.shown) << c.right << " at " << c.index;
        if (c.index > 0 && c.index < static_cast<std::int32_t>(Data().moneyMusicNumber.size())) {
            const std::string shown = LabelOf(line);
            const int done = std::stoi(shown.substr(0, shown.find('/')));
            const int step = std::stoi(shown.substr(shown.find('/') + 1));
            // At 1500 answers and index 11 the line reads 38/540, so 540 - 38 = 502 must be the
            // number the other label asks for.
            EXPECT_EQ(step - done, above->Number()) << shown << " against the line above";
        }
        // Emptied so that the next row's "not yet refreshed" check can hold even when two
        // neighbouring rows expect the same text, as the two 2002/2002 rows do.
        line->GetComponent<engine::Text>()->SetText("");
    }
}

// ---- the exchange -----------------------------------------------------------------------------

// The exchange panel as a layout: the button calls My through its onClick, the labels sit around.
constexpr const char* EXCHANGE_LAYOUT = R"({
  "name": "Wallet",
  "children": [
    {"name": "Money", "components": [{"component": "Text"}, {"component": "MoneySet", "endString": "元"}]},
    {"name": "Gold", "components": [{"component": "Text"}, {"component": "GoldSet"}]},
    {"name": "ExchangePanel", "components": [{"component": "CanvasGroup", "alpha": 0}],
     "children": [
       {"name": "Spend", "components": [{"component": "Text"}, {"component": "AddMoneyGoldText"}]},
       {"name": "Worth", "components": [{"component": "Text"}, {"component": "AddMoneyText", "text": "ExchangePanel/Worth"}]},
       {"name": "Exchange", "components": [
         {"component": "My", "panel": "ExchangePanel"},
         {"component": "Button", "onClick": [
           {"target": "ExchangePanel/Exchange", "component": "My", "method": "AddMoneyOnClick"}]}]}
     ]},
    {"name": "OtherPanel", "components": [{"component": "CanvasGroup", "alpha": 0}]}
  ]
})";

class ExchangeTest : public MoneyWidgetsTest {
protected:
    ExchangeTest() {
        // ShowTip is static and this lambda holds the fixture's `this`, so the destructor has to
        // clear it before the next test builds another fixture.
        My::ShowTip = [this](const std::string& text) { tips_.push_back(text); };
        // The tips come from the text table, as in the game.
        bool loaded = false;
        LangProxy::Instance()->Init([&loaded] { loaded = true; });
        // Init reports through a callback, so frames are run until it fires, for at most 120
        // frames or two seconds.
        for (int i = 0; i < 120 && !loaded; ++i)
            Frames();
    }
    ~ExchangeTest() override { My::ShowTip = nullptr; }
    void OpenPanel(std::int32_t gold, float money) {
        // Gold and money are set before the layout is created, because the labels read them when
        // they start.
        Data().SetGoldNumber(gold);
        Data().SetMoney(money);
        wallet_ = Instantiate(EXCHANGE_LAYOUT);
        ASSERT_NE(wallet_, nullptr);
        RunSeconds(0.5);  // the labels have counted up
        panel_ = Part("ExchangePanel")->GetComponent<engine::CanvasGroup>();
        menu_->ShowInterfaceOnClick(panel_);
        RunSeconds(0.25);
        ASSERT_EQ(panel_->alpha, 1.0f);
        // Drops what opening the panel announced, so that a test sees just the announcements of
        // its own press.
        announced_.clear();
    }
    engine::GameObject* Part(const std::string& path) {
        return Engine().Scenes().FindByPath("Canvas/Wallet/" + path);
    }
    std::string Label(const std::string& path) { return Part(path)->GetComponent<engine::Text>()->GetText(); }
    // Pressing the button, not calling My directly, also tests the onClick target, component and
    // method names in the layout.
    void PressExchange() { Part("ExchangePanel/Exchange")->GetComponent<engine::Button>()->Press(); }

    engine::GameObject* wallet_ = nullptr;
    engine::CanvasGroup* panel_ = nullptr;
    std::vector<std::string> tips_;
};

TEST_F(ExchangeTest, TwoThousandFiveHundredGoldAndHalfAYuanBecomeFiftyTwoFenAndFiveHundredGold) {
    OpenPanel(2500, 0.5f);
    EXPECT_EQ(Label("Money"), "0.50元");
    EXPECT_EQ(Label("Gold"), "2500");
    EXPECT_EQ(Label("ExchangePanel/Spend"), "消耗2000金币");
    EXPECT_EQ(Label("ExchangePanel/Worth"), Worth("0.02"));

    PressExchange();
    // Gold is announced before money, both within the press. Two whole thousands leave: 2500 -
    // 2000 = 500 gold, and 0.50 + 0.02 = 0.52 yuan.
    EXPECT_EQ(announced_, (std::vector<std::string>{"GoldChange", "MoneyChange"}));
    EXPECT_EQ(tips_, std::vector<std::string>{"兑换成功"});
    EXPECT_EQ(preferences_.GetInt("goldNumber"), 500);
    EXPECT_EQ(preferences_.GetFloat("money"), 0.52f);
    EXPECT_EQ(Label("ExchangePanel/Spend"), "消耗0金币");
    EXPECT_EQ(Label("ExchangePanel/Worth"), Worth("0.00"));
    RunSeconds(0.2);
    EXPECT_NE(Label("Money"), "0.52元") << "the money counts up where the player sees it";
    RunSeconds(0.25);
    EXPECT_EQ(Label("Money"), "0.52元");
    EXPECT_EQ(Label("Gold"), "500");
    EXPECT_EQ(menu_->inIndex, 1) << "the panel stays while the money counts";
    RunSeconds(My::CLOSE_AFTER_SECONDS);
    EXPECT_EQ(menu_->inIndex, 0) << "then it closes";
    EXPECT_EQ(panel_->alpha, 0.0f);
}

TEST_F(ExchangeTest, APanelClosedByThePlayerMeanwhileLeavesThePanelAboveItOpen) {
    OpenPanel(2500, 0.5f);
    PressExchange();
    // The player closes the exchange panel and opens another before the delayed close is due. That
    // close must notice its own panel is no longer open, or it would shut the other one.
    menu_->ReturnButtonOnclick();
    auto* other = Part("OtherPanel")->GetComponent<engine::CanvasGroup>();
    menu_->ShowInterfaceOnClick(other);
    RunSeconds(My::CLOSE_AFTER_SECONDS + 0.3);
    EXPECT_EQ(menu_->inIndex, 1);
    EXPECT_EQ(other->alpha, 1.0f);
}

TEST_F(ExchangeTest, TooLittleGoldChangesNothingSaysSoAndKeepsThePanel) {
    OpenPanel(999, 0.5f);
    PressExchange();
    // Both events are announced even when the exchange is refused, so listeners must cope with
    // values that have not changed.
    EXPECT_EQ(announced_, (std::vector<std::string>{"GoldChange", "MoneyChange"}));
    EXPECT_EQ(tips_, std::vector<std::string>{"金币不足"});
    EXPECT_EQ(Data().GoldNumber(), 999);
    EXPECT_EQ(Data().Money(), 0.5f);
    RunSeconds(My::CLOSE_AFTER_SECONDS + 0.3);
    EXPECT_EQ(Label("Money"), "0.50元");
    EXPECT_EQ(Label("Gold"), "999");
    EXPECT_EQ(menu_->inIndex, 1);
    EXPECT_EQ(panel_->alpha, 1.0f);
}

TEST_F(ExchangeTest, ExchangesInARowAddUpToWholeFenWithoutFloatDrift) {
    OpenPanel(0, 0.29f);
    for (int i = 0; i < 30; ++i) {
        // Each round adds one fen, so thirty take 0.29 to 0.59. The wait lets the delayed close
        // finish before the panel is reopened for the next round.
        Data().SetGoldNumber(1000);
        PressExchange();
        RunSeconds(My::CLOSE_AFTER_SECONDS + 0.1);
        ASSERT_EQ(menu_->inIndex, 0);
        menu_->ShowInterfaceOnClick(panel_);
    }
    // An exact comparison: the stored value must be the float nearest 0.59, with no error gathered
    // over thirty additions.
    EXPECT_EQ(preferences_.GetFloat("money"), 0.59f);
    EXPECT_EQ(Label("Money"), "0.59元");
}

TEST_F(ExchangeTest, NegativeGoldIsNeverExchanged) {
    // Integer division makes -2500 / 1000 equal -2. Without a check for the sign, an exchange
    // would take two fen away and raise the gold to -500.
    OpenPanel(-2500, 1.0f);
    PressExchange();
    EXPECT_EQ(Data().GoldNumber(), -2500);
    EXPECT_EQ(Data().Money(), 1.0f);
}

}  // namespace
