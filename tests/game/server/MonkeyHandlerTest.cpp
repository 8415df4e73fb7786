// Answer data texts into records, as the handlers announce them.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/HistoryInfos.h"
#include "game/server/CheckinInfo.h"
#include "game/server/MonkeyHandler.h"
#include "game/server/RedrawHistoryData.h"
#include "game/server/support/ClientWorld.h"

namespace {

class MonkeyHandlerTest : public ClientWorld {
protected:
    MonkeyHandler& Handler() { return MonkeyHandler::GetSingleton(); }
};

// Walks the operation values 0 to 11; an operation added later needs the bound raised to be
// covered.
TEST_F(MonkeyHandlerTest, EveryOperationHasAHandler) {
    MonkeyHandler::HandlerMap map;
    Handler().RegisterMsg(map);
    // The count test comes first because operator[] would insert an empty entry for an absent
    // operation.
    for (int op = 0; op <= 11; ++op)
        EXPECT_TRUE(map.count(static_cast<OPERATION>(op)) && map[static_cast<OPERATION>(op)]) << op;
}

// The server may leave out the value of an empty list, which is not valid JSON. Before parsing,
// each ":}" becomes ":[]}", so the first text ends in "list":[]} and reads as a list with no
// entries.
TEST_F(MonkeyHandlerTest, HistoryMemberWithoutValueReadsAsEmptyList) {
    OperationRecorder history(OPERATION::BATTLE_HISTORY);
    ASSERT_TRUE(Handler().OnBattleHistory("MonkeyHttp", R"({"totalBattle":3,"list":})"));
    const auto* infos = history.Last<HistoryInfos>();
    ASSERT_NE(infos, nullptr);
    EXPECT_EQ(infos->totalBattle, 3);
    EXPECT_TRUE(infos->list.empty());

    // The same two characters inside a text value are changed too.
    OperationRecorder revenge(OPERATION::REVENGE_INFOS);
    ASSERT_TRUE(Handler().OnRevengeInfos("", R"({"list":[{"name":"a:}b","credit":5,"time":9}]})"));
    ASSERT_NE(revenge.Last<HistoryInfos>(), nullptr);
    // The repair works on plain text and does not know about quotes, so a name containing the pair
    // arrives altered: "a:}b" becomes "a:[]}b".
    EXPECT_EQ(revenge.Last<HistoryInfos>()->list.at(0).name, "a:[]}b");
    EXPECT_EQ(MonkeyHandler::MendEmptyLists(R"({"a":},{"b":})"), R"({"a":[]},{"b":[]})");
}

// Listeners must ask for the exact type announced: a vector of records for the two list
// operations, but for CHECKIN the unparsed data text, so even null arrives as the string "null".
TEST_F(MonkeyHandlerTest, ListAnswersAndTheRawCheckIn) {
    OperationRecorder redraws(OPERATION::REDRAW_HISTORY);
    ASSERT_TRUE(Handler().OnRspRedrawHistory(
        "", R"([{"redrawM":"20240101-1","bonusT":1704067200000},{"redrawM":"b"}])"));
    const auto* list = redraws.Last<std::vector<RedrawHistoryData>>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].bonusT, 1704067200000);
    EXPECT_EQ((*list)[1].bonusT, 0);  // absent members keep their defaults

    OperationRecorder days(OPERATION::CHECKIN_HISTORY);
    ASSERT_TRUE(Handler().OnCheckinHistory("", R"([{"interval":0,"checkStatus":1,"type":1,"credit":0}])"));
    ASSERT_NE(days.Last<std::vector<CheckinInfo>>(), nullptr);

    OperationRecorder checkin(OPERATION::CHECKIN);
    ASSERT_TRUE(Handler().OnCheckin("", "null"));
    EXPECT_EQ(*checkin.Last<std::string>(), "null");
}

// The handler returns false and calls no listener when the data does not fit: an object in place
// of a list, an object as the list member, or 3000000000, above the int32 limit of 2147483647.
// Telling the listeners of the failure is left to the transport, which announces an empty payload.
TEST_F(MonkeyHandlerTest, DataOfAnotherShapeIsRefusedAndNotAnnounced) {
    OperationRecorder redraws(OPERATION::REDRAW_HISTORY);
    OperationRecorder group(OPERATION::BATTLE_INFOS);
    EXPECT_FALSE(Handler().OnRspRedrawHistory("", R"({"redrawM":"x"})"));
    EXPECT_FALSE(Handler().OnBattleInfos("", R"({"list":{}})"));
    EXPECT_FALSE(Handler().OnBattleInfos("", R"({"dayCount":3000000000})"));  // past int32
    EXPECT_TRUE(redraws.Payloads().empty());
    EXPECT_TRUE(group.Payloads().empty());
}

}  // namespace
