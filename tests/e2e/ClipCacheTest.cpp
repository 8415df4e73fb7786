// The clip cache against the real dev server: a title heard in an earlier session plays again
// without a request to the song store, a damaged entry is fetched again, and the cache stays
// within its bound while sessions with other seeds bring other titles.
#include <gtest/gtest.h>
#include <unistd.h>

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
constexpr const char* FIRST_QUESTION = "wait 12\ndump {DUMP}\n";

const std::vector<std::string>& Titles() {
    static const std::vector<std::string> titles{"一杯温茶", "一封没寄出的信", "雨巷的伞",
                                                 "青瓦听雨", "落日电台",       "蓝色自行车"};
    return titles;
}

// A song store of six titles, with the built clips of some of them.
class ClipCacheTest : public ::testing::Test {
protected:
    ClipCacheTest()
        : songs_(fs::temp_directory_path() / ("lyricanto-cache-songs-" + std::to_string(::getpid()))) {}
    ~ClipCacheTest() override { fs::remove_all(songs_); }

    std::vector<std::string> StoreWithClipsOf(const std::vector<std::string>& present) const {
        fs::remove_all(songs_);
        fs::create_directories(songs_);
        std::string list;
        for (const std::string& t : Titles())
            list += (list.empty() ? "" : ",") + t;
        std::ofstream(songs_ / "musicname.csv") << list;
        std::ofstream(songs_ / "top50.csv") << list;
        for (const std::string& t : present)
            fs::copy_file(fs::path(LYRICANTO_BINARY_DIR) / "tools" / "songs" / "clips" / (t + ".mp3"),
                          songs_ / (t + ".mp3"));
        return {"--songs", songs_.string()};
    }
    static int Served(const std::string& log, const std::string& title) {
        const std::vector<ClipRequest> asked = ClipRequests(log);
        return static_cast<int>(std::count_if(asked.begin(), asked.end(), [&](const ClipRequest& r) {
            return r.title == title && r.status == 200;
        }));
    }

    // The clip cache part of "--print-saved-data".
    static nlohmann::json CacheReport(const GameProgram& game, const fs::path& data) {
        const auto saved = nlohmann::json::parse(game.SavedData(data), nullptr, false);
        return saved.is_object() ? saved.value("clipCache", nlohmann::json::object())
                                 : nlohmann::json::object();
    }
    static std::vector<std::string> CachedTitles(const nlohmann::json& report) {
        std::vector<std::string> titles;
        for (const auto& entry : report.value("entries", nlohmann::json::array()))
            titles.push_back(entry.value("title", ""));
        return titles;
    }
    static bool Plays(const GameProgram::Run& run, const std::string& title) {
        const auto playing = PlayingClips(DumpedObjects(run.dump));
        return std::find(playing.begin(), playing.end(), title) != playing.end();
    }

    fs::path songs_;
};

TEST_F(ClipCacheTest, ATitleHeardBeforePlaysWithoutADownloadAndADamagedEntryIsFetchedAgain) {
    // Only one title has its clip, so every session's first question ends up on it (the others
    // are tried and replaced), whatever the draw.
    const std::string title = Titles().front();
    DevServerProcess server(StoreWithClipsOf({title}));
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    GameProgram game(server, server.StateDir() / "game");
    const fs::path data = server.StateDir() / "data";

    const GameProgram::Run first = game.RunScript(FIRST_QUESTION, data, NOW);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Served(server.Errors(), title), 1) << server.Errors();
    EXPECT_TRUE(Plays(first, title));
    EXPECT_EQ(CachedTitles(CacheReport(game, data)), std::vector<std::string>{title});

    // The next session asks the store for nothing but the titles it does not have.
    const GameProgram::Run again = game.RunScript(FIRST_QUESTION, data, NOW);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(Served(server.Errors(), title), 1) << "no second request for " << title;
    EXPECT_TRUE(Plays(again, title));
    const auto labels = AnswerLabels(DumpedObjects(again.dump));
    EXPECT_NE(std::find(labels.begin(), labels.end(), title), labels.end());

    // One byte of the kept clip changes on disk: the entry is dropped and the clip fetched again.
    std::vector<fs::path> entries;
    for (const auto& item : fs::directory_iterator(data / "clips"))
        entries.push_back(item.path());
    ASSERT_EQ(entries.size(), 1u);
    {
        std::fstream file(entries[0], std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(-200, std::ios::end);
        const char byte = static_cast<char>(file.get() ^ 0x55);
        file.seekp(-200, std::ios::end);
        file.put(byte);
    }
    const GameProgram::Run damaged = game.RunScript(FIRST_QUESTION, data, NOW);
    ASSERT_EQ(damaged.status, 0) << damaged.output;
    EXPECT_EQ(Served(server.Errors(), title), 2) << server.Errors();
    EXPECT_TRUE(Plays(damaged, title));
    EXPECT_NE(damaged.output.find("damaged"), std::string::npos) << damaged.output;

    // Kept whole again: the next session needs no download.
    const GameProgram::Run mended = game.RunScript(FIRST_QUESTION, data, NOW);
    ASSERT_EQ(mended.status, 0) << mended.output;
    EXPECT_EQ(Served(server.Errors(), title), 2);
    EXPECT_TRUE(Plays(mended, title));
}

TEST_F(ClipCacheTest, TheCacheNeverGrowsPastItsBoundAndTheLeastRecentlyPlayedGoFirst) {
    DevServerProcess server(StoreWithClipsOf(Titles()));
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    // Room for two of these clips (each about 30 kB), not three.
    GameProgram game(server, server.StateDir() / "game", R"({"clipCacheMegabytes": 0.075})");
    const fs::path data = server.StateDir() / "data";

    std::vector<std::string> played;  // most recent first, each title once
    for (int seed : {1, 2, 3, 4, 5}) {
        const GameProgram::Run run = game.RunScript(FIRST_QUESTION, data, NOW, seed);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<std::string> playing = PlayingClips(DumpedObjects(run.dump));
        ASSERT_EQ(playing.size(), 1u) << "seed " << seed;
        std::erase(played, playing[0]);
        played.insert(played.begin(), playing[0]);

        const nlohmann::json report = CacheReport(game, data);
        ASSERT_EQ(report.value("boundBytes", 0), 78643);
        EXPECT_LE(report.value("sizeBytes", 0), report.value("boundBytes", 0)) << "seed " << seed;
        const std::vector<std::string> kept = CachedTitles(report);
        ASSERT_FALSE(kept.empty());
        ASSERT_LE(kept.size(), 2u);
        // What stays is always the most recently played.
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), played.begin())) << "seed " << seed;
    }
    EXPECT_GT(played.size(), 2u) << "the seeds drew too few titles to fill the cache";
}

}  // namespace
