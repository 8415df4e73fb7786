// The quiz played end to end: the real program, headless with a seed, against the real dev server,
// driven by scripts as a player would play it. The right title of a question is learnt the way an
// outside observer can learn it: from the last clip the song store served before the question
// showed (the server logs every request). With a seed the game repeats itself, so the journey is
// found question by question: each run replays what is known so far and stops at the next
// question; the last run is the whole journey, and a further run on its data folder shows that
// everything it counted survives a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/QuizObservation.h"

namespace {

namespace fs = std::filesystem;
using namespace quiz_observation;

constexpr const char* NOW = "2026-03-02T10:00:00";
constexpr const char* LATER_THE_SAME_DAY = "2026-03-02T11:30:00";
constexpr const char* FORCED_VIDEO_SOURCE = "多次未看广告强制观看广告";
constexpr int MAX_ENERGY = 30;
constexpr int ENERGY_VIDEO = 20;

// How the player answers one question and leaves its result.
enum class Play {
    Right,             // the right title, then the plain "next"
    RightVideo,        // the right title, then the double-gold video
    Wrong,             // a wrong title, then the plain "next"
    WrongChanceRight,  // a wrong title, the second-chance video, then the right title
    WrongChanceWrong,  // a wrong title, the second chance, another wrong title, then on
};

// Thirty-two questions: nine right by the twelfth (the first money milestone), seven results in a
// row closed without a video from the twelfth on, and enough taps to run out of energy near the end.
const std::vector<Play>& Journey() {
    using P = Play;
    static const std::vector<Play> plan{
        P::Right,
        P::RightVideo,
        P::Wrong,
        P::Right,
        P::WrongChanceRight,
        P::Right,
        P::RightVideo,
        P::Wrong,
        P::Right,
        P::Right,
        P::WrongChanceWrong,
        P::Right,
        P::Wrong,
        P::Right,
        P::Wrong,
        P::Right,
        P::Wrong,
        P::RightVideo,
        P::Right,
        P::Wrong,
        P::Right,
        P::Right,
        P::RightVideo,
        P::Wrong,
        P::Right,
        P::Right,
        P::Right,
        P::Wrong,
        P::RightVideo,
        P::Right,
        P::Right,
        P::Wrong,
    };
    return plan;
}

// What a question showed: its right title and its four labels.
struct Question {
    std::string right;
    std::vector<std::string> labels;
    std::string Other(int skip = 0) const {
        for (const std::string& label : labels) {
            if (label != right && skip-- == 0) return label;
        }
        return {};
    }
};

// What the journey must have counted, worked out from the plan alone.
struct Expected {
    int taps = 0;  // accepted taps
    int rightTaps = 0;
    int wrongTaps = 0;
    int rightResults = 0;  // right results closed
    int results = 0;       // results that ended a question
    int doubleVideos = 0;
    int energyVideos = 0;
    int forcedVideos = 0;
    long goldLow = 0;
    long goldHigh = 0;
};

// A script of the journey so far, and what it must have counted, worked out from the plan alone.
class QuizScript {
public:
    // Waits for the loading sequence (the launch's 5 s splash fallback, the lists, the first clip).
    QuizScript() { Line("wait 12"); }

    void Play(::Play play, const Question& q) {
        switch (play) {
            case Play::Right:
                Answer(q.right, true);
                Close("tap-text 直接领取", false);
                break;
            case Play::RightVideo:
                Answer(q.right, true);
                Close("tap-text 金币翻倍", true);
                break;
            case Play::Wrong:
                Answer(q.Other(), false);
                Close("tap-text 下一首", false);
                break;
            case Play::WrongChanceRight:
                Answer(q.Other(), false);
                SecondChance();
                Answer(q.right, true);
                Close("tap-text 直接领取", false);
                break;
            case Play::WrongChanceWrong:
                Answer(q.Other(), false);
                SecondChance();
                Answer(q.Other(1), false);
                // After a second wrong answer the video button leads on (it has no label then).
                Close("tap QuizCanvas/WrongPanel/Buttons/ChanceButton", false);
                break;
        }
    }
    std::string Text() const { return _text.str(); }
    const Expected& Counted() const { return _expected; }

private:
    void Line(const std::string& line) { _text << line << '\n'; }

    void Answer(const std::string& title, bool right) {
        if (_energy == 0) {
            // No energy: the tap opens the energy panel; its video gives 20.
            Line("tap-text " + title);
            Line("wait 0.6");
            Line("tap-text 领取20体力");
            Line("wait 0.8");
            _energy += ENERGY_VIDEO;
            ++_expected.energyVideos;
        }
        Line("tap-text " + title);
        Line("wait 4.3");  // the panel comes in, then its plain "next" stays locked for 2 s
        --_energy;
        ++_expected.taps;
        ++(right ? _expected.rightTaps : _expected.wrongTaps);
        _lastTapRight = right;
    }
    void SecondChance() {
        Line("tap-text 再来一次");
        Line("wait 0.8");
        ++_energy;
        _noVideo = 0;
    }
    void Close(const std::string& tap, bool video) {
        Line(tap);
        // A lost question shows its right title for 1.2 s before the next song.
        Line(video ? "wait 0.8" : _lastTapRight ? "wait 0.6" : "wait 1.8");
        if (_lastTapRight) {
            const long n = _expected.rightResults;
            const long divisor = (n - n / 2) / 10 + 1;
            const long low = 5000 / divisor;
            const long high = 14999 / divisor;
            _expected.goldLow += video ? static_cast<long>(static_cast<float>(low) * 1.5f) : low;
            _expected.goldHigh += video ? high * 2 : high;
            ++_expected.rightResults;
            if (video) ++_expected.doubleVideos;
        }
        ++_expected.results;
        if (video) {
            _noVideo = 0;
        } else if (++_noVideo >= 7) {
            ++_expected.forcedVideos;
            _noVideo = 0;
        }
    }

    std::ostringstream _text;
    Expected _expected;
    int _energy = MAX_ENERGY;
    int _noVideo = 0;
    bool _lastTapRight = false;
};

int CountEvents(const std::vector<GameProgram::Event>& events, const std::string& id) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.id == id; }));
}

class QuizJourneyTest : public ::testing::Test {
protected:
    QuizJourneyTest() : game_(server_, server_.StateDir() / "game") {}

    // One run from a fresh data folder: the known questions, then the next one is read off.
    Question FindNext(const std::vector<Question>& known) {
        QuizScript script;
        for (size_t i = 0; i < known.size(); ++i) {
            script.Play(Journey()[i], known[i]);
        }
        const fs::path data = game_.Folder() / ("probe" + std::to_string(known.size()));
        const size_t logStart = server_.Errors().size();
        const GameProgram::Run run = game_.RunScript(script.Text() + "dump {DUMP}\n", data, NOW);
        EXPECT_EQ(run.status, 0) << "question " << known.size() + 1 << ": " << run.output;
        fs::remove_all(data);
        Question next;
        next.right = LastServedClip(server_.Errors().substr(logStart));
        next.labels = AnswerLabels(DumpedObjects(run.dump));
        return next;
    }

    DevServerProcess server_;
    GameProgram game_;
};

TEST_F(QuizJourneyTest, ThirtyTwoQuestionsPlayedAsAPlayerCountEverythingAndSurviveARestart) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    std::vector<Question> known;
    while (known.size() < Journey().size()) {
        Question next = FindNext(known);
        ASSERT_EQ(std::count(next.labels.begin(), next.labels.end(), next.right), 1)
            << "question " << known.size() + 1 << ": " << next.right;
        if (HasFatalFailure()) return;
        known.push_back(std::move(next));
    }

    // The whole journey, on the data folder that is kept.
    QuizScript script;
    for (size_t i = 0; i < known.size(); ++i) {
        script.Play(Journey()[i], known[i]);
    }
    const Expected& expected = script.Counted();
    const fs::path data = game_.Folder() / "journey";
    const GameProgram::Run run = game_.RunScript(script.Text() + "dump {DUMP}\n", data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;

    // Stored counters.
    const std::string saved = game_.SavedData(data);
    const int rights = expected.rightResults;
    EXPECT_EQ(StoredInt(saved, "rightMusicNumber"), rights);
    EXPECT_EQ(StoredInt(saved, "musicNumber"), 1 + expected.results);
    EXPECT_EQ(StoredInt(saved, "thisDayRightMusic"), expected.taps);
    EXPECT_EQ(StoredInt(saved, "taskMusicNumber"), rights);
    const int gold = StoredInt(saved, "goldNumber");
    EXPECT_GE(gold, expected.goldLow);
    EXPECT_LE(gold, expected.goldHigh);
    ASSERT_GE(rights, 9);
    ASSERT_LT(rights, 27);
    EXPECT_EQ(StoredInt(saved, "allMoneyNumber"), 1);
    EXPECT_EQ(StoredInt(saved, "moneyMusicNumberIndex"), 1);

    // What the screen shows.
    const auto objects = DumpedObjects(run.dump);
    EXPECT_EQ(LabelOf(objects, "QuizCanvas/QuizPage/TopBar/Question/QuestionText"),
              "第" + std::to_string(1 + expected.results) + "题");
    EXPECT_EQ(LabelOf(objects, "QuizCanvas/QuizPage/Milestone/RightCount"),
              "累计答对" + std::to_string(rights) + "首");
    EXPECT_EQ(LabelOf(objects, "QuizCanvas/QuizPage/Milestone/TodayCount"),
              "今日答对" + std::to_string(rights) + "首");
    EXPECT_EQ(LabelOf(objects, "QuizCanvas/QuizPage/Milestone/NextMilestone"),
              "再答对" + std::to_string(27 - rights) + "首领现金红包");

    // Analytics.
    const auto events = GameProgram::ReadEvents(run.analyticsLog);
    EXPECT_EQ(CountEvents(events, "APP_LOAD_FINISH"), 1);
    EXPECT_EQ(CountEvents(events, "猜歌总次数"), expected.taps);
    EXPECT_EQ(CountEvents(events, "猜对歌总次数"), expected.rightTaps);
    EXPECT_EQ(CountEvents(events, "猜错歌总次数"), expected.wrongTaps);
    EXPECT_EQ(CountEvents(events, "观看金币翻倍的激励视频的总次数"), expected.doubleVideos);
    EXPECT_EQ(CountEvents(events, "观看回复体力的激励视频"), expected.energyVideos);
    EXPECT_GE(expected.energyVideos, 1);
    for (const char* bucket :
         {"猜歌0-2", "猜歌3-5", "猜歌6-7", "猜歌8-10", "猜歌11-15", "猜歌16-20", "20以上"})
        EXPECT_EQ(CountEvents(events, bucket), 1) << bucket;
    ASSERT_GE(expected.forcedVideos, 1);
    const int forced = static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
        return e.id == "AD_RequireREWARD" && e.Param("source") == FORCED_VIDEO_SOURCE;
    }));
    EXPECT_EQ(forced, expected.forcedVideos);

    // A restart on the same data folder, later the same day, shows and keeps the same counters.
    const GameProgram::Run again = game_.RunScript("wait 12\ndump {DUMP}\n", data, LATER_THE_SAME_DAY);
    ASSERT_EQ(again.status, 0) << again.output;
    const auto restarted = DumpedObjects(again.dump);
    EXPECT_EQ(LabelOf(restarted, "QuizCanvas/QuizPage/TopBar/Question/QuestionText"),
              "第" + std::to_string(1 + expected.results) + "题");
    EXPECT_EQ(LabelOf(restarted, "QuizCanvas/QuizPage/Milestone/RightCount"),
              "累计答对" + std::to_string(rights) + "首");
    const std::string savedAgain = game_.SavedData(data);
    for (const char* key : {"rightMusicNumber", "musicNumber", "thisDayRightMusic", "taskMusicNumber",
                            "goldNumber", "allMoneyNumber", "moneyMusicNumberIndex"})
        EXPECT_EQ(StoredInt(savedAgain, key), StoredInt(saved, key)) << key;
}

}  // namespace
