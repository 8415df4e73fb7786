/*
 * Covers small helpers for maps, list indexes, coordinates and random text, mostly at their edges:
 * absent maps and keys, the end of a list, halves in rounding, and lengths of zero or less. The
 * random text is checked by counting characters, and the seed is set first so that the counts are
 * the same in each run.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "game/util/CoreExtension.h"
#include "game/util/DictionaryExtension.h"
#include "game/util/RandomStringBuilder.h"

namespace {

TEST(DictionaryExtensionTest, LookupsNeverFail) {
    std::map<int, int> counts{{0, 100}, {1, 5}};
    const std::map<int, int>* missing = nullptr;
    // A null map reads like an empty one: the result is the value type's default, or the fallback
    // when one is given.
    EXPECT_EQ(TryGet(missing, 0), 0);
    EXPECT_EQ(TryGet(missing, 0, 7), 7);
    EXPECT_EQ(TryGet(std::map<int, int>{}, 3), 0);
    EXPECT_EQ(TryGet(counts, 1), 5);
    EXPECT_EQ(TryGet(counts, 9, -1), -1);

    std::unordered_map<std::string, std::string> texts;
    EXPECT_EQ(TryGet(texts, std::string("k")), "");
    TrySet(texts, std::string("k"), std::string("v"));
    TrySet(texts, std::string("k"), std::string("w"));
    EXPECT_EQ(texts["k"], "w");
    // TryAdd leaves an existing key alone and reports false, whereas TrySet above replaced "v"
    // with "w".
    EXPECT_FALSE(TryAdd(texts, std::string("k"), std::string("x")));
    EXPECT_TRUE(TryAdd(texts, std::string("n"), std::string("x")));
    EXPECT_EQ(texts["k"], "w");

    std::map<int, std::vector<int>> lists;
    // The first call creates the list for key 4 and hands out a reference to it; the second finds
    // the same list, so both numbers end up in it.
    TryGetInstance(lists, 4).push_back(1);
    TryGetInstance(lists, 4).push_back(2);
    EXPECT_EQ(lists[4], (std::vector<int>{1, 2}));
    // AddOrReplace returns the map, which allows chaining. Key 0 is replaced and key 2 is added,
    // so keys 0, 1 and 2 make three entries.
    EXPECT_EQ(AddOrReplace(AddOrReplace(counts, 0, 1), 2, 3).size(), 3u);
    EXPECT_EQ(counts[0], 1);
}

TEST(CoreExtensionTest, NextIndexWrapsAndCoordinatesRoundHalfToEven) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(GetNextIndex(list, 0), 1);
    EXPECT_EQ(GetNextIndex(list, 2), 0);
    // An empty list has no next element to wrap to; the answer is 0.
    EXPECT_EQ(GetNextIndex(std::vector<int>{}, 0), 0);
    struct Case {
        float value;
        int rounded;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and the negative values
    // mirror this.
    for (Case c :
         {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4}, Case{1.4f, 1}, Case{1.6f, 2}}) {
        EXPECT_EQ(getIntX({c.value, 0}), c.rounded) << c.value;
        EXPECT_EQ(getIntY({0, c.value}), c.rounded) << c.value;
    }
}

TEST(RandomStringBuilderTest, DigitsAndMixedTextsFollowTheSeed) {
    engine::Random::InitState(11);
    std::string digits = RandomStringBuilder::CreateNum(2000);
    ASSERT_EQ(digits.size(), 2000u);
    int counts[10] = {};
    for (char c : digits) {
        // Stops the test before a character outside the digits could index beyond counts.
        ASSERT_TRUE(c >= '0' && c <= '9');
        ++counts[c - '0'];
    }
    for (int n : counts)
        EXPECT_GT(n, 120);  // every digit turns up (expected 200 each)

    std::string mixed = RandomStringBuilder::Create(600);
    ASSERT_EQ(mixed.size(), 600u);
    int kinds[3] = {};
    for (char c : mixed) {
        // The cast matters because the character functions are undefined for negative values,
        // which a plain char may hold.
        ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
        ++kinds[std::isdigit(static_cast<unsigned char>(c))   ? 0
                : std::islower(static_cast<unsigned char>(c)) ? 1
                                                              : 2];
    }
    for (int n : kinds)
        EXPECT_GT(n, 120);  // each kind about a third

    // The calls above have moved the generator on, so it needs the same seed again to repeat the
    // first text.
    engine::Random::InitState(11);
    EXPECT_EQ(RandomStringBuilder::CreateNum(2000), digits);
    EXPECT_EQ(RandomStringBuilder::CreateNum(0), "");
    EXPECT_EQ(RandomStringBuilder::Create(-3), "");
}

}  // namespace
