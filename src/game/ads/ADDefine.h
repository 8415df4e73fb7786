#pragma once
// The key configuration: app ids and keys of the ad and analytics services and the ad unit ids.
// One record, loaded on first use and kept for the run: from the preference "ADDefineSave" (the
// last configuration the remote document delivered) or, when that is absent, empty or
// unreadable, from the shipped "keyConfig" text; a fresh record names each member in its own
// value. A newly saved configuration takes effect at the next start.
//
// JSON mapping for other records: ADDefineJson.h.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ADDefine {
public:
    static constexpr std::string_view SAVE_KEY = "ADDefineSave";

    // Carried, not used by the game.
    std::string UMENG_APPKEY = "UMENG_APPKEY";
    std::string THINK_APPID = "THINK_APPID";
    std::string THINK_URL = "THINK_URL";
    std::string FacebookAppID = "FacebookAppID";
    std::string GADApplicationIdentifier = "GADApplicationIdentifier";
    std::string APPSFLYER_DEV_KEY = "APPSFLYER_DEV_KEY";
    std::string APP_STORE_ID = "APP_STORE_ID";
    std::string BuglyAppID = "BuglyAppID";
    bool EnableThinkSDK = false;
    // Analytics services.
    std::string REYUN_APPKEY = "REYUN_APPKEY";
    std::string TKDATA_APPID = "TKDATA_APPID";
    // Ad plug-in start-up and the units the game requests.
    std::string AD_APPID = "AD_APPID";
    std::string AD_APPKEY = "AD_APPKEY";
    std::string AD_UNIT_INT_NORMAL = "AD_UNIT_INT_NORMAL";
    std::string AD_UNIT_REWARD = "AD_UNIT_REWARD";
    std::string AD_UNIT_BANNER = "AD_UNIT_BANNER";
    std::string AD_UNIT_NATIVE_CARD = "AD_UNIT_NATIVE_CARD";
    std::string AD_UNIT_SPLASH = "AD_UNIT_SPLASH";
    // Carried; no ad of these units is ever requested.
    std::string AD_UNIT_INT_RESUME = "AD_UNIT_INT_RESUME";
    std::string AD_UNIT_NATIVE_BANNER = "AD_UNIT_NATIVE_BANNER";
    std::string AD_UNIT_NATIVE_FULL = "AD_UNIT_NATIVE_FULL";
    std::string FULL_LAYOUT_TYPE = "FULL_LAYOUT_TYPE";

    // The record of this run (loaded at the first call).
    static const ADDefine& Instance();
    // Stores data as JSON under "ADDefineSave" and flushes the preference store. The record of
    // this run is not changed.
    static void SaveData(const ADDefine& data);
    // The format of a unit id: "INT_NORMAL", "REWARD", "NATIVE_BANNER", "NATIVE_BIGCARD",
    // "SPLASH", "BANNER" for the configured units (tested in that order), else "NONE".
    static std::string_view GetAdType(std::string_view unitId);

    // Decodes a JSON object; members absent (or of another type) keep the fresh record's values.
    // Nothing when the text is not a JSON object.
    static std::optional<ADDefine> FromJson(std::string_view text);
    std::string ToJson() const;

    // Where the shipped "keyConfig" text comes from (the resource loader provides it); the
    // provider returns nothing when the resource is missing. Without a provider: nothing.
    using KeyConfigProvider = std::function<std::optional<std::string>()>;
    static void SetKeyConfigProvider(KeyConfigProvider provider);
    // Forgets the record of this run, so the next Instance() loads again (a fresh start of the
    // game inside one process; tests).
    static void ResetCache();
};
