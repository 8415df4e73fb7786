// Reading the award table: rows by kind in file order, and what a damaged table still gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/LoadDate.h"
#include "game/rewards/AwardTable.h"
#include "game/support/LogCapture.h"

namespace {

// Feeds small CSV texts through LoadDate::SplitLines into AwardTable::Parse and checks the three
// dictionaries that come out, bgdic, bfqdic and hbdic. Ids flattens a dictionary into the ids in
// its own iteration order, so a single comparison checks both which rows arrived and in what
// order. The tests go from a well-formed table, through one with damaged rows, to a text with no
// rows at all.
std::vector<int> Ids(const RoleDictionary& awards) {
    std::vector<int> ids;
    for (const auto& [id, role] : awards)
        ids.push_back(id);
    return ids;
}

TEST(AwardTableTest, RowsGoToTheirKindInFileOrder) {
    // Id 1 occurs under bg, bfq and hb, so an id has to be unique within its kind and not across
    // the table. The blank line, the sixth field and the kind coin must not disturb the other
    // rows.
    const AwardTable table =
        AwardTable::Parse(LoadDate::SplitLines("id,name,kind,unlock_level,home_sprite_path\r\n"
                                               "1,清新草原,bg,0,bga1\r\n"
                                               "0,幸运彩虹,bg,-1,bgaw0\r\n"
                                               "\r\n"
                                               "2,蔚蓝海岸,bg,20,bga2\r\n"
                                               "1,经典唱片机,bfq,0,bfqa1,extra\r\n"
                                               "1,红包,hb,9,hb1\r\n"
                                               "7,金币,coin,3,coin1\r\n"));
    EXPECT_EQ(Ids(table.bgdic), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Ids(table.bfqdic), (std::vector<int>{1}));
    EXPECT_EQ(Ids(table.hbdic), (std::vector<int>{1}));
    // ASSERT stops the test on a missing row, because the lines below dereference the pointer.
    const Role* coast = table.bgdic.Find(2);
    ASSERT_NE(coast, nullptr);
    EXPECT_EQ(coast->name, "蔚蓝海岸");
    EXPECT_EQ(coast->unlock_level, 20);
    EXPECT_EQ(coast->home_sprite_path, "bga2");
    // A negative level is a valid value and is kept as -1.
    EXPECT_EQ(table.bgdic.Find(0)->unlock_level, -1);
    EXPECT_EQ(table.bfqdic.Find(1)->home_sprite_path, "bfqa1");
}

TEST(AwardTableTest, ABadRowIsSkippedAndTheRestOfTheTableStays) {
    // The capture has to exist before Parse runs, or the warnings would not be counted.
    LogCapture log;
    const AwardTable table = AwardTable::Parse(LoadDate::SplitLines(
        "id,name,kind,unlock_level,home_sprite_path\n"
        "1,清新草原,bg,0,bga1\n"
        "x,坏行,bg,0,bgax\n"       // id not a number
        "3,坏行,bg,twenty,bga3\n"  // level not a number
        "4,短行,bg\n"              // too few fields
        "2,蔚蓝海岸,bg,20,bga2\n"
        "2,蔚蓝海岸新,bg,25,bga2b\n"  // the same id again replaces the earlier row in place
        "5,城市夜景,bg,60,bga5"));    // no line break at the end
    // Of eight data rows three are dropped. The second row with id 2 takes the place of the first,
    // so 2 stays between 1 and 5 instead of moving to the end.
    EXPECT_EQ(Ids(table.bgdic), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(table.bgdic.Find(2)->name, "蔚蓝海岸新");
    EXPECT_EQ(table.bgdic.Find(2)->unlock_level, 25);
    // One warning for each of the three bad rows; the repeated id adds none.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 3);
}

TEST(AwardTableTest, OnlyAHeaderOrNothingGivesEmptyDictionaries) {
    for (const char* text : {"", "id,name,kind,unlock_level,home_sprite_path\n"}) {
        const AwardTable table = AwardTable::Parse(LoadDate::SplitLines(text));
        EXPECT_TRUE(table.bgdic.Empty());
        EXPECT_TRUE(table.bfqdic.Empty());
        EXPECT_TRUE(table.hbdic.Empty());
    }
}

}  // namespace
