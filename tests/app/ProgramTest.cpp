// Runs the real program as a player or a script would, and checks exit status and output.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the command could not be started or did not exit normally, for example
// because a signal ended it. No exit status of a program is negative, so the two cannot be
// confused.
struct ProcessResult {
    int status = -1;
    std::string output;  // stdout and stderr together, unless the command sends stderr elsewhere
};

// The parts are joined into one shell command without quoting, so an argument with spaces or shell
// characters has to be quoted by the caller. The redirection comes last and applies to the whole
// command.
ProcessResult RunGame(const std::string& arguments, const std::string& program = LYRICANTO_EXE,
                      const std::string& standardError = "2>&1") {
    const std::string command = program + " " + arguments + " " + standardError;
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    // Reads to the end of the output before pclose waits for the program. Waiting first could
    // hang, since a program that fills the pipe blocks until someone reads it.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // pclose returns a wait status, not the exit code, so the code has to be taken out of it.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Gives each test a folder of its own, named after the process and the test. The data folder
// inside it is not created here: a test that needs it beforehand makes it, and one test relies on
// it being absent.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder =
            fs::temp_directory_path() / ("lyricanto-program-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Names the assets folder outright, so the tests that use this do not depend on how the
    // program looks for its assets.
    std::string Common() const {
        return "--headless --fast --data-dir " + (_folder / "data").string() + " --assets " +
               std::string(LYRICANTO_SOURCE_DIR) + "/assets";
    }
    fs::path WriteScript(const std::string& text) const {
        const fs::path file = _folder / "script.txt";
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // on disk before the program is started.
        std::ofstream(file) << text;
        return file;
    }

    fs::path _folder;
};

TEST_F(ProgramTest, RunsSixHundredHeadlessFrames) {
    const ProcessResult run = RunGame(Common() + " --frames 600");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(ProgramTest, AFailingScriptLineExitsOneAndNamesTheLine) {
    // The failing command is on the third line, after two that pass. The message has to give that
    // number, counted from one, then the command as written, then the reason.
    const fs::path script =
        WriteScript("frames 2\nlog checking\nexpect-text NoSuchRoot/Label 你好\nframes 1\n");
    const ProcessResult run = RunGame(Common() + " --script " + script.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("line 3: expect-text NoSuchRoot/Label 你好: no object at NoSuchRoot/Label"),
              std::string::npos)
        << run.output;
}

TEST_F(ProgramTest, APassingScriptExitsZero) {
    // The clock goes from 23:59:59 to two seconds later and so crosses midnight. An object that
    // does not exist counts as not active, which is why expecting false for a missing root passes
    // here although expect-text on one fails.
    const fs::path script = WriteScript(
        "frames 3\nwait 0.5\nclock set 2020-08-14T23:59:59\nclock advance 2\n"
        "expect-active NoSuchRoot false\napp pause\napp resume\n");
    const ProcessResult run = RunGame(Common() + " --script " + script.string());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(ProgramTest, BadCommandLinesExitTwo) {
    // Each text is added after the common options, so the bare --frames is the last argument and
    // has no value. 2023 is not a leap year, which makes 29 February impossible there, while in
    // 2024 it takes the 30th.
    for (const std::string args :
         {"--bogus", "--frames", "--script /nonexistent/file.txt", "--tz Nowhere/Land",
          // Impossible dates were stored as the next month's days.
          "--now 2024-02-30T10:00:00", "--now 2023-02-29T10:00:00", "--now 2024-04-31T00:00:00"}) {
        const ProcessResult run = RunGame(Common() + " " + args);
        EXPECT_EQ(run.status, 2) << args << ": " << run.output;
    }
}

TEST_F(ProgramTest, PrintsStoredDataAsOneJsonDocumentWithTheLogOnStandardError) {
    // Debug logging goes to a file of its own here. Mixed into the captured output, a single log
    // line would make it unparsable as JSON.
    const fs::path log = _folder / "stderr.txt";
    const ProcessResult run =
        RunGame(Common() + " --log-level debug --print-saved-data", LYRICANTO_EXE, "2>" + log.string());
    EXPECT_EQ(run.status, 0) << run.output;
    // With exceptions turned off, bad JSON gives a discarded value instead of throwing, so the
    // next check fails and shows the output.
    const nlohmann::json printed = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_TRUE(printed.is_object()) << run.output;
    EXPECT_TRUE(printed.contains("preferences")) << run.output;
    EXPECT_TRUE(printed.contains("saveFile")) << run.output;
    std::ifstream in(log);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("only reading"), std::string::npos) << logged;
}

TEST_F(ProgramTest, ASettingsErrorNamesItsFileOnce) {
    const fs::path settings = _folder / "settings.json";
    std::ofstream(settings) << R"({"cipherKy": "typo"})";
    const ProcessResult run = RunGame(Common() + " --settings " + settings.string());
    EXPECT_EQ(run.status, 2) << run.output;
    const std::size_t first = run.output.find(settings.string());
    ASSERT_NE(first, std::string::npos) << run.output;
    // Searches again from just after the first hit, so a path repeated by an outer message that
    // wraps the inner one is caught.
    EXPECT_EQ(run.output.find(settings.string(), first + 1), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cipherKy"), std::string::npos) << run.output;
}

// A copy of the program in a folder of its own, far from the source and build trees, as a build
// folder outside the sources gives: it finds the assets this build recorded.
TEST_F(ProgramTest, AProgramOutsideTheTreesFindsTheAssetsOfItsBuild) {
    // Nothing beside this copy or in its temporary folder holds assets, and --assets is left out
    // on purpose, so the recorded folder is what has to be found.
    const fs::path program = _folder / "elsewhere" / "lyricanto";
    fs::create_directories(program.parent_path());
    fs::copy_file(LYRICANTO_EXE, program);
    const ProcessResult run =
        RunGame("--headless --fast --frames 30 --log-level info --data-dir " + (_folder / "data").string(),
                program.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("assets " + std::string(LYRICANTO_SOURCE_DIR) + "/assets;"), std::string::npos)
        << run.output;
}

TEST_F(ProgramTest, ASecondGameOnTheSameDataFolderSaysSoAndExitsThree) {
    fs::create_directories(_folder / "data");
    // The lock stays held by this process until the test ends, and so for the whole run of the
    // second program. Its folder has to exist before it can be taken.
    auto held = platform::DataFolderLock::Acquire(_folder / "data");
    ASSERT_TRUE(held) << held.ErrorMessage();
    const ProcessResult run = RunGame(Common() + " --frames 5");
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("already running with the data folder"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, PrintingStoredDataOnlyReadsAndReportsDamage) {
    const fs::path data = _folder / "data";
    {
        // The data folder does not exist yet, so this run shows that a report on nothing succeeds
        // without creating anything.
        const ProcessResult run = RunGame(Common() + " --print-saved-data");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_FALSE(fs::exists(data)) << "a missing folder stays missing";
    }
    fs::create_directories(data);
    {
        // A text that is not UTF-8 (written by something else) once aborted the report.
        auto store = std::move(platform::SqlitePreferenceStore::Open(data / "preferences.db").Value());
        // The write is still pending after this call. The store's destructor commits it at the end
        // of the block, before the program opens the same file.
        store->SetString("name", "\xff\xfe\xc0\x80");
    }
    // A JSON object cut off after its first key, as an interrupted write could leave it. Reading
    // it is a problem listed in the report, not a failed run.
    std::ofstream(data / "prefsData.txt") << "{\"lang\": ";
    const ProcessResult torn = RunGame(Common() + " --print-saved-data");
    EXPECT_EQ(torn.status, 0) << torn.output;
    EXPECT_NE(torn.output.find("\"problems\""), std::string::npos) << torn.output;
    EXPECT_NE(torn.output.find("\xef\xbf\xbd"), std::string::npos) << "invalid bytes show as U+FFFD";
    std::ifstream in(data / "prefsData.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"lang\": ") << "left where it was";

    // Overwrites the whole database with 8192 letters, so that it no longer starts with a SQLite
    // header.
    std::ofstream(data / "preferences.db", std::ios::trunc) << std::string(8192, 'z');
    const ProcessResult damaged = RunGame(Common() + " --print-saved-data");
    EXPECT_EQ(damaged.status, 0) << damaged.output;
    EXPECT_NE(damaged.output.find("preference store: "), std::string::npos) << damaged.output;
    // Opening for writing would move the damaged file aside under a new name. The read-only look
    // must not, so no such name may turn up in the folder.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
}

// Files left more open by an older run (or another umask) count too: what the game writes, or
// writes to again, ends up 0600 in folders of 0700.
TEST_F(ProgramTest, EveryFileTheGameWritesIsPrivate) {
    const fs::path data = _folder / "data";
    const fs::path analytics = _folder / "analytics.jsonl";
    fs::create_directories(data);
    ::chmod(data.c_str(), 0700);
    // Both files exist as 0644 before the game starts. Passing a mode when opening a file matters
    // only when that creates it, so these two need their permissions changed explicitly.
    for (const fs::path& old : {analytics, data / platform::DataFolderLock::FILE_NAME}) {
        std::ofstream(old) << "";
        ::chmod(old.c_str(), 0644);
    }
    const fs::path dump = _folder / "dump.json";
    const fs::path shot = _folder / "shot.png";
    const fs::path script =
        WriteScript("frames 120\ndump " + dump.string() + "\nscreenshot " + shot.string() + "\nframes 5\n");
    const ProcessResult run =
        RunGame(Common() + " --analytics-log " + analytics.string() + " --script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;

    // Masks off the file type bits that stat returns in the same field, leaving the permissions to
    // compare.
    auto mode = [](const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    };
    // These three lie outside the data folder and are listed by hand; the walk below adds whatever
    // the game left inside it.
    std::vector<fs::path> written{analytics, dump, shot};
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.is_directory())
            EXPECT_EQ(mode(entry.path()), 0700u) << entry.path();
        else
            written.push_back(entry.path());
    }
    // Three files by name and at least three from the walk make six. Without this a walk that
    // found nothing would pass unnoticed.
    EXPECT_GE(written.size(), 6u) << "the lock, the preference store and its journal at least";
    for (const fs::path& file : written)
        EXPECT_EQ(mode(file), 0600u) << file;
}

}  // namespace
