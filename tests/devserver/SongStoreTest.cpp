// The song store: percent-decoding and confinement to the song folder.
#include <gtest/gtest.h>

#include <fstream>

#include "devserver/SongStore.h"
#include "devserver/support/RunningServer.h"

namespace {

using devserver::SongStore;
using devtest::RunningServer;

TEST(SongStoreTest, PercentDecodingIsExactAndStrict) {
    struct Case {
        const char* encoded;
        std::optional<std::string> decoded;
    };
    // Hex digits work in either case, and '+' stays as it is, since it means a space only in form
    // data. Cut-off or non-hex escapes are refused, and so is an encoded NUL byte.
    const Case cases[] = {
        {"%E9%9D%92%E7%93%A6%E5%90%AC%E9%9B%A8.mp3", "青瓦听雨.mp3"},
        {"%e6%99%b4", "晴"},
        {"a%20b", "a b"},
        {"a+b", "a+b"},
        {"%252e", "%2e"},  // decoded once only
        {"plain", "plain"},
        {"%", std::nullopt},
        {"%4", std::nullopt},
        {"%zz", std::nullopt},
        {"a%00b", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SongStore::PercentDecode(c.encoded), c.decoded) << c.encoded;
}

class SongStoreServerTest : public ::testing::Test {
protected:
    // Runs while the server member is being initialised, so the files are in place before the
    // server starts. It uses state and songs, which therefore have to be declared above server.
    devserver::ServeOptions Options() {
        std::filesystem::create_directories(songs);
        std::ofstream(songs / "青瓦 听雨+.mp3") << "ID3 clip bytes";
        std::ofstream(songs / "musicname.csv") << "青瓦 听雨+";
        // Lies beside the song folder, one ".." away, as the target for the escape attempts.
        std::ofstream(state.Path() / "secret.txt") << "outside";
        auto options = devtest::TestOptions(state.Path());
        options.songsDir = songs;
        return options;
    }

    devtest::TempFolder state;
    std::filesystem::path songs = state.Path() / "songs";
    RunningServer server{Options()};
};

TEST_F(SongStoreServerTest, ServesTheFolderByDecodedName) {
    // The name holds a space and a plus sign, sent as %20 and %2B; the query after '?' is not part
    // of the name.
    auto clip = server.Get("/songs/%E9%9D%92%E7%93%A6%20%E5%90%AC%E9%9B%A8%2B.mp3?v=1");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->status, 200);
    EXPECT_EQ(clip->body, "ID3 clip bytes");
    EXPECT_EQ(clip->get_header_value("Content-Type"), "audio/mpeg");
    auto list = server.Get("/songs/musicname.csv");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->body, "青瓦 听雨+");
    EXPECT_EQ(list->get_header_value("Content-Type"), "text/csv; charset=utf-8");
}

TEST_F(SongStoreServerTest, NothingOutsideTheFolder) {
    struct Case {
        const char* target;
        int status;
    };
    // The link's own name lies inside the folder, so a check of the path text alone would let it
    // through; the link has to be resolved first.
    std::filesystem::create_symlink(state.Path() / "secret.txt", songs / "link.mp3");
    // Leaving the folder gives 403, whether the dots and slashes are plain or encoded; %5c is a
    // backslash. A malformed escape gives 400. A missing song, the bare folder and a path outside
    // /songs/ give 404.
    const Case cases[] = {
        {"/songs/../secret.txt", 403},
        {"/songs/..%2fsecret.txt", 403},
        {"/songs/%2e%2e%2fsecret.txt", 403},
        {"/songs/%2E%2E/secret.txt", 403},
        {"/songs/..", 403},
        {"/songs/%2e%2e", 403},
        {"/songs/sub%5c..%5csecret.txt", 403},
        {"/songs/link.mp3", 403},
        {"/songs/%zz.mp3", 400},
        {"/songs/missing.mp3", 404},
        {"/songs/", 404},
        {"/secret.txt", 404},
    };
    for (const auto& c : cases) {
        auto answer = server.Get(c.target);
        ASSERT_TRUE(answer) << c.target;
        EXPECT_EQ(answer->status, c.status) << c.target;
        // Looks at the content as well, so a right status cannot hide a leaked file.
        EXPECT_NE(answer->body, "outside") << c.target;
    }
}

}  // namespace
