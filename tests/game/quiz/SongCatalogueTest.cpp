// The song lists as the store sends them: the name filter, splitting, the active list, the pools
// and the draw of a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/quiz/MusicNameFilter.h"
#include "game/quiz/MusicNameList.h"
#include "game/quiz/QuestionDraw.h"

namespace {

// A name passes when each of its characters lies between U+4E00 and U+9FA5. The empty name has no
// character that could fail, so it passes too, while a single space, digit, line break or
// full-width comma rejects the whole name.
TEST(MusicNameFilterTest, AcceptsOnlyIdeographsOfTheRange) {
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"青瓦听雨", true},      {"", true},        {"\u4e00\u9fa5", true},  // both ends of the range
        {"青瓦听雨\n", false},                                               // a list body ending in a line break
        {"青瓦听雨\r", false},   {"晴 天", false},  {"Summer Rain", false},
        {"青瓦听雨1", false},    {"青瓦听雨，", false}, {"\u9fa6", false},  // just past the range
        {"\u4dff", false},                                          // just before it
        {"\xe6\x99", false},                                        // cut-off UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(MusicNameFilter::IsAccepted(c.name), c.accepted) << c.name;
}

TEST(MusicNameListTest, SplitsOnEveryCommaAndKeepsEntriesAsTheyStand) {
    // Three commas give four entries, with an empty one between the adjacent commas. The space and
    // the line break stay on the last entry, which is why the filter drops it afterwards.
    EXPECT_EQ(MusicNameList::Split("青瓦听雨,,北岸灯火, 山茶花信\n"),
              (std::vector<std::string>{"青瓦听雨", "", "北岸灯火", " 山茶花信\n"}));
    // An empty body gives one empty name, not an empty list.
    EXPECT_EQ(MusicNameList::Split(""), (std::vector<std::string>{""}));
    // Filtering keeps the order and the repeats.
    EXPECT_EQ(MusicNameList::Accepted({"青瓦听雨", "", "北岸灯火", " 山茶花信\n", "青瓦听雨"}),
              (std::vector<std::string>{"青瓦听雨", "", "北岸灯火", "青瓦听雨"}));
}

TEST(MusicNameListTest, AQuestionNeedsFourDifferentAcceptedNames) {
    // Six entries, yet three usable names: the Latin one is rejected and the repeats do not count
    // again.
    EXPECT_FALSE(MusicNameList::CanFillQuestions({"青瓦听雨", "北岸灯火", "山茶花信", "Summer Rain", "青瓦听雨", "北岸灯火"}));
    EXPECT_TRUE(MusicNameList::CanFillQuestions({"青瓦听雨", "北岸灯火", "山茶花信", "小城慢车"}));
    EXPECT_TRUE(MusicNameList::CanFillQuestions({"青瓦听雨", "北岸灯火", "山茶花信", ""}));  // the empty name passes
}

TEST(MusicNameListTest, TheTop50ListServesTheFirstFortyNineQuestions) {
    const std::vector<std::string> full{"全"};
    const std::vector<std::string> top{"前"};
    // Addresses are compared because Active returns a reference to one of the two lists passed in,
    // so those lists must outlive the result.
    EXPECT_EQ(&MusicNameList::Active(1, full, top), &top);
    EXPECT_EQ(&MusicNameList::Active(49, full, top), &top);
    EXPECT_EQ(&MusicNameList::Active(50, full, top), &full);
}

class QuestionDrawTest : public ::testing::Test {
protected:
    // A fixed seed makes the draws of each test repeatable.
    void SetUp() override { engine::Random::InitState(20240607); }
    // Eight names, of which the Latin one is rejected, so a refilled pool holds seven.
    const std::vector<std::string> list_{"青瓦听雨",   "北岸灯火",   "山茶花信", "海盐与薄荷",
                                         "星河渡口", "Summer", "小城慢车", "纸鸢与晚风"};
};

TEST_F(QuestionDrawTest, APoolIsRefilledOnlyOnceItHoldsThreeNamesOrFewer) {
    std::vector<std::string> pool{"甲", "乙", "丙", "丁"};
    EXPECT_FALSE(QuestionDraw::RefillIfLow(pool, list_));
    EXPECT_EQ(pool.size(), 4u);
    // Brings the pool from four names to three, the size at which a refill is due.
    pool.pop_back();
    EXPECT_TRUE(QuestionDraw::RefillIfLow(pool, list_));
    EXPECT_EQ(pool, MusicNameList::Accepted(list_));  // the three left are dropped
}

TEST_F(QuestionDrawTest, EachAcceptedNameIsAskedOncePerPassAndNeverOfferedAgainstItself) {
    // Both pools start empty, so the first Draw fills them.
    std::vector<std::string> right;
    std::vector<std::string> wrong;
    std::array<std::string, 4> slots;
    std::map<std::string, int> asked;
    const size_t accepted = MusicNameList::Accepted(list_).size();  // 7
    // Each question takes one name from the right pool: 7, 6, 5, 4, 3. That makes four questions
    // before a refill is due.
    for (size_t q = 0; q < accepted - 3; ++q) {
        const auto title = QuestionDraw::Draw(right, wrong, list_, slots);
        ASSERT_TRUE(title);
        ++asked[*title];
        EXPECT_EQ(std::count(slots.begin(), slots.end(), *title), 1) << *title;
        const std::set<std::string> distinct(slots.begin(), slots.end());
        EXPECT_EQ(distinct.size(), 4u);
        EXPECT_EQ(std::count(slots.begin(), slots.end(), "Summer"), 0);
    }
    EXPECT_EQ(asked.size(), accepted - 3);
    for (const auto& [title, count] : asked)
        EXPECT_EQ(count, 1) << title;
    // The last three of the pass are dropped by the next refill.
    EXPECT_EQ(right.size(), 3u);
    ASSERT_TRUE(QuestionDraw::Draw(right, wrong, list_, slots));
    // The fifth draw found three names, refilled the pool to seven and took one, leaving six.
    EXPECT_EQ(right.size(), accepted - 1);
}

TEST_F(QuestionDrawTest, TheShuffleSwapsEachSlotWithAnyOfTheFour) {
    std::array<std::string, 4> slots{"0", "1", "2", "3"};
    engine::Random::InitState(99);
    // Records the four numbers that the seed yields and applies the swaps by hand; a 2 drawn for
    // slot 0 turns 0123 into 2103.
    std::array<int, 4> draws{};
    for (int& d : draws)
        d = engine::Random::Range(0, 4);
    std::array<std::string, 4> expected = slots;
    for (size_t i = 0; i < 4; ++i)
        std::swap(expected[i], expected[static_cast<size_t>(draws[i])]);
    // Seeding again makes Shuffle see the same four numbers. The test thus fixes the order and
    // number of its draws as well as the result: one extra draw before the swaps would shift them
    // all.
    engine::Random::InitState(99);
    QuestionDraw::Shuffle(slots);
    EXPECT_EQ(slots, expected);
}

TEST_F(QuestionDrawTest, AListThatCannotGiveThreeOtherTitlesBuildsNoQuestionInsteadOfSpinning) {
    // With 青瓦听雨 as the right title only one other name is left to offer.
    const std::vector<std::string> thin{"青瓦听雨", "青瓦听雨", "青瓦听雨", "青瓦听雨", "北岸灯火"};
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        // Fresh pools in each round make every draw start from the full thin list, where four of
        // the five entries lead to a refusal.
        std::vector<std::string> right;
        std::vector<std::string> wrong;
        std::array<std::string, 4> slots;
        const auto title = QuestionDraw::Draw(right, wrong, thin, slots);
        if (!title) {
            ++refused;
            continue;
        }
        // With this title right, the four copies of the other name can fill the three remaining
        // slots, so repeated wrong titles are accepted here.
        EXPECT_EQ(*title, "北岸灯火");
        EXPECT_EQ(std::count(slots.begin(), slots.end(), "北岸灯火"), 1);
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
