// The song store the build generates: the two lists and a distinct clip per title.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

const std::filesystem::path CLIPS = LYRICANTO_DEVSERVER_SONGS_DIR;

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Nothing is trimmed or dropped: "a,,b" gives three names, the middle one empty, and an empty text
// gives one empty name.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The comma is looked up in the condition, and start then moves just past it. What remains
    // after the last comma is added below.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(text.substr(start, comma - start));
    names.push_back(text.substr(start));
    return names;
}

// The game's name filter: every character in U+4E00..U+9FA5 (3-byte UTF-8 from E4 B8 80 to E9 BE A5).
bool PassesNameFilter(const std::string& name) {
    // Three bytes per character make any other length a failure at once. An empty name passes, as
    // the loop does not run, so the caller tests for that itself.
    if (name.size() % 3 != 0) return false;
    for (std::size_t i = 0; i < name.size(); i += 3) {
        // char may be signed, which would turn bytes from 0x80 up into negative numbers and spoil
        // the shifts.
        const auto b0 = static_cast<unsigned char>(name[i]);
        const auto b1 = static_cast<unsigned char>(name[i + 1]);
        const auto b2 = static_cast<unsigned char>(name[i + 2]);
        // The first byte must look like 1110xxxx and the next two like 10xxxxxx, so three ASCII
        // letters fail here despite the right length.
        if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return false;
        // Joins 4, 6 and 6 payload bits. E4 B8 80 gives 0x4000 + 0xE00 + 0 = 0x4E00, the lowest
        // code allowed.
        const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if (code < 0x4E00 || code > 0x9FA5) return false;
    }
    return true;
}

TEST(SongClipsTest, ListsHoldEnoughTitlesAndAFewTheFilterRejects) {
    const std::string all = FileText(CLIPS / "musicname.csv");
    const std::string top = FileText(CLIPS / "top50.csv");
    // Must stop the test here, because back() on an empty string is undefined.
    ASSERT_FALSE(all.empty());
    EXPECT_NE(all.back(), '\n') << "a trailing line break would spoil the last title";
    const auto names = Split(all);
    const auto topNames = Split(top);
    EXPECT_EQ(topNames.size(), 50u);

    int accepted = 0;
    std::vector<std::string> rejected;
    for (const auto& name : names) {
        if (!name.empty() && PassesNameFilter(name))
            ++accepted;
        else
            rejected.push_back(name);
    }
    EXPECT_GE(accepted, 80);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no title twice";
    // The flags gather over all rejected names, so one name may satisfy several of them.
    bool latin = false, blank = false, digit = false;
    for (const auto& name : rejected) {
        latin = latin || std::regex_search(name, std::regex("[A-Za-z]"));
        blank = blank || name.find(' ') != std::string::npos;
        digit = digit || std::regex_search(name, std::regex("[0-9]"));
    }
    EXPECT_TRUE(latin && blank && digit) << "rejected entries of each kind";
    // The top list may hold only titles from the full list, as the clips are checked by that list
    // alone.
    for (const auto& name : topNames)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST(SongClipsTest, EveryTitleHasItsOwnShortMp3) {
    std::set<std::string> clips;
    for (const auto& name : Split(FileText(CLIPS / "musicname.csv"))) {
        const std::string clip = FileText(CLIPS / (name + ".mp3"));
        // A missing clip reads as an empty string and fails here too. Stopping also protects the
        // access to the first two bytes below.
        ASSERT_GT(clip.size(), 4000u) << name;
        EXPECT_LT(clip.size(), 120000u) << name << ": a few seconds at most";
        const auto b0 = static_cast<unsigned char>(clip[0]);
        const auto b1 = static_cast<unsigned char>(clip[1]);
        // An MP3 begins either with an ID3 tag or directly with a frame, whose first 11 bits are
        // all set: 0xFF and the top three bits of the next byte.
        EXPECT_TRUE(clip.starts_with("ID3") || (b0 == 0xFF && (b1 & 0xE0) == 0xE0)) << name << ": not MP3";
        // The set holds whole file contents, so two equal clips count once and the sizes below
        // would differ.
        clips.insert(clip);
    }
    EXPECT_EQ(clips.size(), Split(FileText(CLIPS / "musicname.csv")).size()) << "every melody differs";
}

}  // namespace
