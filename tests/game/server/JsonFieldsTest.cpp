#include "game/server/JsonFields.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Numbers a peer may send for integer and float members: whole reals in range are read; anything
// that does not fit the member's type is refused (converting it was undefined behaviour).
TEST(JsonFields, NumbersAreReadOnlyWhenTheyFitTheMember) {
    struct Case {
        const char* member;
        bool read;
    };
    const Case cases[] = {
        {R"({"v": 9.2233720368547758e18})", false},  // 2^63: passed the old whole-number check
        {R"({"v": -9.2233720368547758e18})", true},  // -2^63 fits
        {R"({"v": 4611686018427387904.0})", true},  {R"({"v": 1e300})", false},
        {R"({"v": 18446744073709551615})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        std::int64_t wide = 0;
        const auto j = nlohmann::json::parse(c.member);
        if (c.read) {
            EXPECT_NO_THROW(json_fields::Read(j, "v", wide));
        } else {
            EXPECT_THROW(json_fields::Read(j, "v", wide), std::invalid_argument);
        }
    }
    std::int32_t narrow = 0;
    EXPECT_THROW(json_fields::Read(nlohmann::json::parse(R"({"v": 2147483648.0})"), "v", narrow),
                 std::invalid_argument);
    json_fields::Read(nlohmann::json::parse(R"({"v": -2147483648.0})"), "v", narrow);
    EXPECT_EQ(narrow, -2147483647 - 1);
    float real = 0;
    EXPECT_THROW(json_fields::Read(nlohmann::json::parse(R"({"v": 1e300})"), "v", real),
                 std::invalid_argument);
}

}  // namespace
