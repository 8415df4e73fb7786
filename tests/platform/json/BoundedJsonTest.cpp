#include "platform/json/BoundedJson.h"

#include <gtest/gtest.h>

namespace {

TEST(BoundedJson, RefusesDocumentsNestedDeeperThanTheLimit) {
    struct Case {
        std::string text;
        std::size_t limit;
        bool parses;
    };
    const Case cases[] = {
        {R"({"a":[1,{"b":2}]})", 3, true},
        {R"({"a":[1,{"b":2}]})", 2, false},
        {R"(["[[[[[[", "{{{{", "\"[[[["])", 1, true},  // brackets inside strings do not count
        {R"(["\\", [[]]])", 2, false},                 // an escaped backslash ends the escape
        {std::string(100000, '[') + std::string(100000, ']'), platform::MAX_JSON_DEPTH, false},
        {"{\"a\": ", 8, false},  // within the limit but not JSON
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(!platform::ParseBoundedJson(c.text, c.limit).is_discarded(), c.parses);
    }
}

}  // namespace
