// Clip downloads of the quiz against the real dev server: a song whose file the store does not
// have, and a clip that arrives after the player has finished looking at the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/QuizObservation.h"

namespace {

namespace fs = std::filesystem;
using namespace quiz_observation;

constexpr const char* NOW = "2026-03-02T10:00:00";

fs::path BuiltClip(const std::string& title) {
    return fs::path(LYRICANTO_BINARY_DIR) / "tools" / "songs" / "clips" / (title + ".mp3");
}

TEST(QuizDownloadTest, ASongMissingFromTheStoreIsTriedThreeTimesAndReplacedSilently) {
    // A store of six titles of which only one has its file.
    const std::vector<std::string> titles{"一杯温茶", "一封没寄出的信", "雨巷的伞",
                                          "青瓦听雨", "落日电台",       "蓝色自行车"};
    const std::string present = titles.front();
    const fs::path songs = fs::temp_directory_path() / ("lyricanto-quiz-songs-" + std::to_string(::getpid()));
    fs::remove_all(songs);
    fs::create_directories(songs);
    std::string list;
    for (const std::string& t : titles)
        list += (list.empty() ? "" : ",") + t;
    std::ofstream(songs / "musicname.csv") << list;
    std::ofstream(songs / "top50.csv") << list;
    ASSERT_TRUE(fs::copy_file(BuiltClip(present), songs / (present + ".mp3")));

    DevServerProcess server({"--songs", songs.string()});
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    GameProgram game(server, server.StateDir() / "game");
    const GameProgram::Run run = game.RunScript("wait 12\ndump {DUMP}\n", server.StateDir() / "data", NOW);
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<ClipRequest> asked = ClipRequests(server.Errors());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().title, present);
    EXPECT_EQ(asked.back().status, 200);
    ASSERT_GT(asked.size(), 1u) << "the seed drew the one song that has its file first";
    // Every missing song: three requests in a row, each refused, then the next song.
    ASSERT_EQ((asked.size() - 1) % 3, 0u);
    for (size_t i = 0; i + 1 < asked.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(asked[i + k].title, asked[i].title);
            EXPECT_EQ(asked[i + k].status, 404);
        }
        EXPECT_NE(asked[i].title, present);
    }
    const auto objects = DumpedObjects(run.dump);
    const auto labels = AnswerLabels(objects);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), present), 1);
    EXPECT_EQ(AlphaOf(objects, "QuizCanvas/LoadingPanel"), 0.0f);
    EXPECT_EQ(LabelOf(objects, "QuizCanvas/TipToast/Text"), "");  // no word about it
    fs::remove_all(songs);
}

TEST(QuizDownloadTest, ALateClipKeepsTheResultPanelWithItsTipUntilItArrives) {
    // Every song-store answer takes 2.5 s: the next clip is still on its way when the player
    // takes the double-gold video, 1.8 s into the result.
    const std::vector<std::string> slow{"--fault", "SONGS=slow:2500@4"};
    std::string right;
    {
        DevServerProcess probe(slow);
        ASSERT_FALSE(probe.Origin().empty()) << probe.Errors();
        GameProgram game(probe, probe.StateDir() / "game");
        const GameProgram::Run run = game.RunScript("wait 16\ndump {DUMP}\n", probe.StateDir() / "data", NOW);
        ASSERT_EQ(run.status, 0) << run.output;
        right = LastServedClip(probe.Errors());
        ASSERT_FALSE(right.empty());
    }
    DevServerProcess server(slow);
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    GameProgram game(server, server.StateDir() / "game");
    const std::string script =
        "wait 16\n"
        "tap-text " +
        right +
        "\n"
        "wait 1.8\n"
        "tap-text 金币翻倍\n"
        "wait 0.3\n"
        "expect-text QuizCanvas/TipToast/Text 音乐未加载\n"
        "expect-text QuizCanvas/QuizPage/TopBar/Question/QuestionText 第1题\n"
        "wait 6\n"
        "tap-text 直接领取\n"  // the panel waited; the clip is here now
        "wait 0.6\n"
        "dump {DUMP}\n";
    const fs::path data = server.StateDir() / "data";
    const GameProgram::Run run = game.RunScript(script, data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto objects = DumpedObjects(run.dump);
    EXPECT_EQ(AlphaOf(objects, "QuizCanvas/RightPanel"), 0.0f);
    EXPECT_EQ(LabelOf(objects, "QuizCanvas/QuizPage/TopBar/Question/QuestionText"), "第2题");
    const std::string saved = game.SavedData(data);
    EXPECT_EQ(StoredInt(saved, "rightMusicNumber"), 1);
    EXPECT_EQ(StoredInt(saved, "musicNumber"), 2);
}

}  // namespace
