// Documents of brackets nested far deeper than anything the game writes, given to each reader of
// outside data: each refuses them, none crashes (writing such a value back once overflowed the
// stack).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "game/ads/ADDefine.h"
#include "game/config/PrefsInfo.h"
#include "game/config/PrefsRecordCodec.h"
#include "game/config/remote/NumberConfig.h"
#include "game/server/HttpPackage.h"
#include "game/server/MonkeyUserData.h"
#include "platform/analytics/PersonalData.h"
#include "platform/settings/Settings.h"

namespace {

std::string Nested(const std::string& inner, std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "{\"a\":[";
    text += inner;
    for (std::size_t i = 0; i < depth; ++i)
        text += "]}";
    return text;
}

TEST(DeepNesting, EveryReaderOfOutsideDataRefusesIt) {
    const std::string deep = Nested("1", 50000);
    const std::pair<const char*, std::function<bool(const std::string&)>> readers[] = {
        {"server envelope", [](const std::string& t) { return bool(HttpPackage::Parse(t)); }},
        {"remote configuration", [](const std::string& t) { return bool(NumberConfig::Decode(t)); }},
        {"preference record",
         [](const std::string& t) {
             return PrefsRecordCodec<PrefsInfo>::FromText("user_GamePrefs", t).has_value();
         }},
        {"settings", [](const std::string& t) { return bool(platform::Settings::FromJsonText(t, ".")); }},
        {"layout template",
         [](const std::string& t) {
             return bool(engine::Template::Parse(t, "deep.json", engine::ComponentRegistry::Default()));
         }},
        {"animator controller",
         [](const std::string& t) { return bool(engine::ParseAnimatorController(t, "deep.controller")); }},
        {"stored account", [](const std::string& t) { return MonkeyUserData::FromJsonText(t).has_value(); }},
        {"ad units", [](const std::string& t) { return ADDefine::FromJson(t).has_value(); }},
        // An analytics parameter is masked member by member; a text it cannot read is not passed on.
        {"analytics parameter", [](const std::string& t) { return platform::MaskPersonalInText(t) == t; }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(read(deep));
    }
}

}  // namespace
