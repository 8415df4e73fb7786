#include "game/config/remote/NumberConfig.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/ADDefineJson.h"
#include "game/launch/SingletonRegistry.h"
#include "game/server/JsonFields.h"
#include "platform/json/BoundedJson.h"

using json_fields::Read;

namespace {

// The first call also registers a reset, once per process. After that reset the pointer is null
// again, and the next Instance() builds fresh defaults.
std::shared_ptr<NumberConfig>& Slot() {
    static std::shared_ptr<NumberConfig> slot;
    static const bool registered = (singleton_registry::Register([] { Slot().reset(); }), true);
    (void)registered;
    return slot;
}

// Reads members one by one: a member of the wrong type keeps its own default and is noted in
// `problems` (with the section it is in), so the rest of the document still applies.
struct MemberReader {
    std::vector<std::string>& problems;
    std::string section;  // "" at the top, else "name."

    template <class T>
    void operator()(const nlohmann::json& j, std::string_view name, T& out) const {
        try {
            Read(j, name, out);
        } catch (const std::invalid_argument& e) {
            problems.push_back(section + e.what());
        }
    }
};

template <class Section>
std::shared_ptr<Section> ReadSection(const nlohmann::json& j, std::string_view name,
                                     void (*fill)(const nlohmann::json&, Section&, const MemberReader&),
                                     std::vector<std::string>& problems) {
    const nlohmann::json* member = json_fields::Find(j, name);
    if (!member) return nullptr;
    if (!member->is_object()) {
        problems.push_back("member \"" + std::string(name) + "\" is not an object");
        return nullptr;
    }
    auto section = std::make_shared<Section>();
    fill(*member, *section, MemberReader{problems, std::string(name) + "."});
    return section;
}

void FillMonkey(const nlohmann::json& j, MonkeyConfig& c, const MemberReader& read) {
    read(j, "defaultRate", c.defaultRate);
    read(j, "ControlStep1Lv", c.ControlStep1Lv);
    read(j, "ControlStep1Value", c.ControlStep1Value);
    read(j, "ControlStep1Number", c.ControlStep1Number);
    read(j, "ControlStep2Lv", c.ControlStep2Lv);
    read(j, "ControlStep2Value", c.ControlStep2Value);
    read(j, "ControlStep3Lv", c.ControlStep3Lv);
    read(j, "ControlStep3Value", c.ControlStep3Value);
    read(j, "ControlStep4Lv", c.ControlStep4Lv);
    read(j, "ControlStep4Value", c.ControlStep4Value);
    read(j, "ActiveNotice", c.ActiveNotice);
    read(j, "RedPackMinValue", c.RedPackMinValue);
    read(j, "RedPackMaxValue", c.RedPackMaxValue);
}

void FillAd(const nlohmann::json& j, AdConfig& c, const MemberReader& read) {
    read(j, "ControlStep1Lv", c.ControlStep1Lv);
    read(j, "ControlStep1Value", c.ControlStep1Value);
    read(j, "ControlStep2Lv", c.ControlStep2Lv);
    read(j, "ControlStep2Value", c.ControlStep2Value);
    read(j, "ControlStep3Lv", c.ControlStep3Lv);
    read(j, "ControlStep3Value", c.ControlStep3Value);
    read(j, "cdt123Level", c.cdt123Level);
    read(j, "cdt45Level", c.cdt45Level);
    read(j, "cdt6Level", c.cdt6Level);
}

void FillRate(const nlohmann::json& j, RateConfig& c, const MemberReader& read) {
    read(j, "isEnable", c.isEnable);
    read(j, "APP_RATE_WEEK_PARAMT", c.APP_RATE_WEEK_PARAMT);
    read(j, "APP_RATE_UNLOCK_PARAMT", c.APP_RATE_UNLOCK_PARAMT);
}

void FillGame(const nlohmann::json& j, GameConfig& c, const MemberReader& read) {
    read(j, "levelStartFloat", c.levelStartFloat);
    read(j, "taskTimeDt", c.taskTimeDt);
    read(j, "MaxSpinTimeDt", c.MaxSpinTimeDt);
}

void FillBattle(const nlohmann::json& j, BattleConfig& c, const MemberReader& read) {
    read(j, "changeGroupTimeDt", c.changeGroupTimeDt);
    read(j, "HEART_DT_MIN", c.HEART_DT_MIN);
    read(j, "HEART_DT_MAX", c.HEART_DT_MAX);
}

// The reward-feature switch fails closed: a member that is there but not a text counts as set
// (features off), kept as its JSON text so the log and reports show what came.
void ReadBlockAB(const nlohmann::json& j, std::string& out, std::vector<std::string>& problems) {
    const nlohmann::json* member = json_fields::Find(j, "blockAB");
    if (!member) return;
    if (member->is_string()) {
        out = member->get<std::string>();
        return;
    }
    out = member->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    problems.push_back("member \"blockAB\" is not a text (taken as set: reward features off)");
}

// The pointer to member lets one body serve every section type. A section made here is stored back
// into the configuration, so later calls return the same object and keep changes made through the
// reference.
template <class Section>
Section& SectionOf(std::shared_ptr<Section> NumberConfig::*member) {
    std::shared_ptr<Section>& slot = NumberConfig::Instance().*member;
    if (!slot) slot = std::make_shared<Section>();
    return *slot;
}

}  // namespace

NumberConfig& NumberConfig::Instance() {
    std::shared_ptr<NumberConfig>& slot = Slot();
    if (!slot) slot = std::make_shared<NumberConfig>();
    return *slot;
}

// Allocates a new object instead of assigning into the old one, so a reference taken earlier does
// not turn into the new values; it ends with the old configuration.
void NumberConfig::SetInstance(NumberConfig config) {
    Slot() = std::make_shared<NumberConfig>(std::move(config));
}

platform::Result<NumberConfig> NumberConfig::Decode(std::string_view json,
                                                    std::vector<std::string>* problems) {
    const nlohmann::json j = platform::ParseBoundedJson(json);
    if (j.is_discarded()) return platform::Error{"the document is not JSON"};
    if (!j.is_object()) return platform::Error{"the document is not a JSON object"};
    std::vector<std::string> noted;
    const MemberReader read{noted, ""};
    NumberConfig config;
    read(j, "isInited", config.isInited);
    read(j, "APP_RESUME_TIME_AD", config.APP_RESUME_TIME_AD);
    ReadBlockAB(j, config.blockAB, noted);
    read(j, "intAdTimeDt", config.intAdTimeDt);
    read(j, "levelLimitFinishLevelRed", config.levelLimitFinishLevelRed);
    config.monkeyConfig = ReadSection<MonkeyConfig>(j, "monkeyConfig", &FillMonkey, noted);
    config.adConfig = ReadSection<AdConfig>(j, "adConfig", &FillAd, noted);
    config.rateConfig = ReadSection<RateConfig>(j, "rateConfig", &FillRate, noted);
    config.gameConfig = ReadSection<GameConfig>(j, "gameConfig", &FillGame, noted);
    config.battleConfig = ReadSection<BattleConfig>(j, "battleConfig", &FillBattle, noted);
    if (const nlohmann::json* keys = json_fields::Find(j, "keyConfig")) {
        try {
            json_fields::RequireObject(*keys, "keyConfig");
            config.keyConfig = keys->get<ADDefine>();
        } catch (const std::exception& e) {
            noted.push_back(e.what());
        }
    }
    if (problems) *problems = std::move(noted);
    return config;
}

void NumberConfig::Init(std::string_view json) {
    if (json.empty()) {
        SetInstance(NumberConfig());
        return;
    }
    std::vector<std::string> problems;
    platform::Result<NumberConfig> decoded = Decode(json, &problems);
    if (!decoded) {
        // The decoder keeps no stack; the failure's own text says where it stopped.
        engine::LogError("{}\n{}", decoded.ErrorMessage(), "NumberConfig::Init");
        SetInstance(NumberConfig());
        if (RecordException) RecordException("NumberConfig decode failed: " + decoded.ErrorMessage());
        return;
    }
    if (!problems.empty()) {
        std::string joined;
        for (const std::string& problem : problems)
            joined += (joined.empty() ? "" : "; ") + problem;
        engine::LogWarning("NumberConfig: kept the defaults of members of the wrong type: {}", joined);
        if (RecordException) RecordException("NumberConfig members of the wrong type: " + joined);
    }
    NumberConfig config = std::move(decoded.Value());
    config.isInited = true;
    const std::optional<ADDefine> keys = config.keyConfig;
    SetInstance(std::move(config));
    if (keys) ADDefine::SaveData(*keys);
}

MonkeyConfig& MonkeyConfig::inst() {
    return SectionOf(&NumberConfig::monkeyConfig);
}

AdConfig& AdConfig::inst() {
    return SectionOf(&NumberConfig::adConfig);
}

RateConfig& RateConfig::inst() {
    return SectionOf(&NumberConfig::rateConfig);
}

GameConfig& GameConfig::inst() {
    return SectionOf(&NumberConfig::gameConfig);
}

BattleConfig& BattleConfig::inst() {
    return SectionOf(&NumberConfig::battleConfig);
}
