/*
 * Decodes the remote configuration and holds the single one in force behind a shared pointer. Init
 * hands the text to Decode, which fills a separate NumberConfig and reports failure as a value;
 * SetInstance then swaps the result in, so readers see a whole document or the defaults, not a
 * half-read mix. The Fill functions copy a section's members over its compiled defaults. A section
 * the document lacks stays null until its inst() goes through SectionOf, which creates it inside
 * the configuration then in force.
 */
#include "game/config/remote/NumberConfig.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/ads/ADDefineJson.h"
#include "game/launch/SingletonRegistry.h"
#include "game/server/JsonFields.h"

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

// Null for an absent section, which leaves the defaults to SectionOf. A present one is
// default-built before fill runs, so an adConfig holding only cdt6Level = 70 keeps ControlStep1Lv
// at 90.
template <class Section>
std::shared_ptr<Section> ReadSection(const nlohmann::json& j, std::string_view name,
                                     void (*fill)(const nlohmann::json&, Section&)) {
    const nlohmann::json* member = json_fields::Find(j, name);
    if (!member) return nullptr;
    json_fields::RequireObject(*member, name);
    auto section = std::make_shared<Section>();
    fill(*member, *section);
    return section;
}

void FillMonkey(const nlohmann::json& j, MonkeyConfig& c) {
    Read(j, "defaultRate", c.defaultRate);
    Read(j, "ControlStep1Lv", c.ControlStep1Lv);
    Read(j, "ControlStep1Value", c.ControlStep1Value);
    Read(j, "ControlStep1Number", c.ControlStep1Number);
    Read(j, "ControlStep2Lv", c.ControlStep2Lv);
    Read(j, "ControlStep2Value", c.ControlStep2Value);
    Read(j, "ControlStep3Lv", c.ControlStep3Lv);
    Read(j, "ControlStep3Value", c.ControlStep3Value);
    Read(j, "ControlStep4Lv", c.ControlStep4Lv);
    Read(j, "ControlStep4Value", c.ControlStep4Value);
    Read(j, "ActiveNotice", c.ActiveNotice);
    Read(j, "RedPackMinValue", c.RedPackMinValue);
    Read(j, "RedPackMaxValue", c.RedPackMaxValue);
}

void FillAd(const nlohmann::json& j, AdConfig& c) {
    Read(j, "ControlStep1Lv", c.ControlStep1Lv);
    Read(j, "ControlStep1Value", c.ControlStep1Value);
    Read(j, "ControlStep2Lv", c.ControlStep2Lv);
    Read(j, "ControlStep2Value", c.ControlStep2Value);
    Read(j, "ControlStep3Lv", c.ControlStep3Lv);
    Read(j, "ControlStep3Value", c.ControlStep3Value);
    Read(j, "cdt123Level", c.cdt123Level);
    Read(j, "cdt45Level", c.cdt45Level);
    Read(j, "cdt6Level", c.cdt6Level);
}

void FillRate(const nlohmann::json& j, RateConfig& c) {
    Read(j, "isEnable", c.isEnable);
    Read(j, "APP_RATE_WEEK_PARAMT", c.APP_RATE_WEEK_PARAMT);
    Read(j, "APP_RATE_UNLOCK_PARAMT", c.APP_RATE_UNLOCK_PARAMT);
}

void FillGame(const nlohmann::json& j, GameConfig& c) {
    Read(j, "levelStartFloat", c.levelStartFloat);
    Read(j, "taskTimeDt", c.taskTimeDt);
    Read(j, "MaxSpinTimeDt", c.MaxSpinTimeDt);
}

void FillBattle(const nlohmann::json& j, BattleConfig& c) {
    Read(j, "changeGroupTimeDt", c.changeGroupTimeDt);
    Read(j, "HEART_DT_MIN", c.HEART_DT_MIN);
    Read(j, "HEART_DT_MAX", c.HEART_DT_MAX);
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

platform::Result<NumberConfig> NumberConfig::Decode(std::string_view json) {
    // With exceptions switched off, parse marks malformed text as discarded instead of throwing.
    // Text such as 12 or [1] does parse, and is turned down by the object test after it.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) return platform::Error{"the document is not JSON"};
    if (!j.is_object()) return platform::Error{"the document is not a JSON object"};
    NumberConfig config;
    // Reads go into the local config, so a throw at a late member also drops what was read before
    // it, and the configuration in force stays untouched.
    try {
        Read(j, "isInited", config.isInited);
        Read(j, "APP_RESUME_TIME_AD", config.APP_RESUME_TIME_AD);
        Read(j, "blockAB", config.blockAB);
        Read(j, "intAdTimeDt", config.intAdTimeDt);
        Read(j, "levelLimitFinishLevelRed", config.levelLimitFinishLevelRed);
        config.monkeyConfig = ReadSection<MonkeyConfig>(j, "monkeyConfig", &FillMonkey);
        config.adConfig = ReadSection<AdConfig>(j, "adConfig", &FillAd);
        config.rateConfig = ReadSection<RateConfig>(j, "rateConfig", &FillRate);
        config.gameConfig = ReadSection<GameConfig>(j, "gameConfig", &FillGame);
        config.battleConfig = ReadSection<BattleConfig>(j, "battleConfig", &FillBattle);
        if (const nlohmann::json* keys = json_fields::Find(j, "keyConfig")) {
            json_fields::RequireObject(*keys, "keyConfig");
            config.keyConfig = keys->get<ADDefine>();
        }
    } catch (const std::exception& e) {
        return platform::Error{e.what()};
    }
    return config;
}

void NumberConfig::Init(std::string_view json) {
    // Leaves before Decode, for which empty text is not JSON and would end in the log line and the
    // report.
    if (json.empty()) {
        SetInstance(NumberConfig());
        return;
    }
    platform::Result<NumberConfig> decoded = Decode(json);
    if (!decoded) {
        // The decoder keeps no stack; the failure's own text says where it stopped.
        engine::LogError("{}\n{}", decoded.ErrorMessage(), "NumberConfig::Init");
        // The defaults also displace an earlier good configuration; a document that fails does not
        // leave its predecessor in force.
        SetInstance(NumberConfig());
        if (RecordException) RecordException("NumberConfig decode failed: " + decoded.ErrorMessage());
        return;
    }
    NumberConfig config = std::move(decoded.Value());
    // Set after decoding, so it overrides an isInited that the document itself carries.
    config.isInited = true;
    // Copied out first, because the move on the next line hands config's contents over.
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
