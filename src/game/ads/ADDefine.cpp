/*
 * Loads, caches and stores one key configuration record as JSON. A single member list,
 * VisitMembers, drives both writing and reading, for sorted and ordered JSON alike, so the two
 * directions can't drift apart. Instance fills the cache through Load, which tries the preference
 * text and then the provider's text, both decoded by FromJson. The provider therefore has to be
 * set before the first Instance call to have any effect on that load.
 */
#include "game/ads/ADDefine.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/ADDefineJson.h"
#include "game/launch/SingletonRegistry.h"
#include "platform/Services.h"
#include "platform/json/BoundedJson.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Members in the order the stored text has always listed them.
template <class Define, class Visitor>
void VisitMembers(Define& d, Visitor&& visit) {
    // Each name is the JSON key in already stored text; after a rename, the old key is ignored and
    // the member keeps its default.
    visit("UMENG_APPKEY", d.UMENG_APPKEY);
    visit("THINK_APPID", d.THINK_APPID);
    visit("THINK_URL", d.THINK_URL);
    visit("FacebookAppID", d.FacebookAppID);
    visit("GADApplicationIdentifier", d.GADApplicationIdentifier);
    visit("APPSFLYER_DEV_KEY", d.APPSFLYER_DEV_KEY);
    visit("APP_STORE_ID", d.APP_STORE_ID);
    visit("BuglyAppID", d.BuglyAppID);
    visit("EnableThinkSDK", d.EnableThinkSDK);
    visit("REYUN_APPKEY", d.REYUN_APPKEY);
    visit("TKDATA_APPID", d.TKDATA_APPID);
    visit("AD_APPID", d.AD_APPID);
    visit("AD_APPKEY", d.AD_APPKEY);
    visit("AD_UNIT_INT_NORMAL", d.AD_UNIT_INT_NORMAL);
    visit("AD_UNIT_REWARD", d.AD_UNIT_REWARD);
    visit("AD_UNIT_BANNER", d.AD_UNIT_BANNER);
    visit("AD_UNIT_NATIVE_CARD", d.AD_UNIT_NATIVE_CARD);
    visit("AD_UNIT_SPLASH", d.AD_UNIT_SPLASH);
    visit("AD_UNIT_INT_RESUME", d.AD_UNIT_INT_RESUME);
    visit("AD_UNIT_NATIVE_BANNER", d.AD_UNIT_NATIVE_BANNER);
    visit("AD_UNIT_NATIVE_FULL", d.AD_UNIT_NATIVE_FULL);
    visit("FULL_LAYOUT_TYPE", d.FULL_LAYOUT_TYPE);
}

template <class Json>
void Write(Json& j, const ADDefine& value) {
    j = Json::object();
    VisitMembers(value, [&](const char* name, const auto& member) { j[name] = member; });
}

template <class Json>
void Read(const Json& j, ADDefine& value) {
    if (!j.is_object()) return;
    VisitMembers(value, [&](const char* name, auto& member) {
        auto it = j.find(name);
        if (it == j.end()) return;
        using Member = std::decay_t<decltype(member)>;
        // A value of the wrong type is skipped, not converted: the string "true" leaves
        // EnableThinkSDK false, and a number or null leaves a string member as it was.
        if constexpr (std::is_same_v<Member, bool>) {
            if (it->is_boolean()) member = it->template get<bool>();
        } else {
            if (it->is_string()) member = it->template get<std::string>();
        }
    });
}

ADDefine::KeyConfigProvider& Provider() {
    // Allocated once and never deleted, so it stays usable while other statics are destroyed at
    // exit. Cache does the same.
    static auto* provider = new ADDefine::KeyConfigProvider();
    return *provider;
}

std::unique_ptr<ADDefine>& Cache() {
    static auto* cache = new std::unique_ptr<ADDefine>();
    return *cache;
}

ADDefine Load() {
    platform::IPreferenceStore* preferences = platform::Services::Current().preferences;
    if (preferences) {
        std::string saved = preferences->GetString(ADDefine::SAVE_KEY);
        if (!saved.empty()) {
            // Any JSON object counts as readable, even "{}": it yields the default values and the
            // provider isn't asked.
            if (auto decoded = ADDefine::FromJson(saved)) return std::move(*decoded);
            // A damaged saved text must not stop the start: the shipped configuration still works.
            engine::LogWarning("ADDefine: the saved key configuration is unreadable; using keyConfig");
        }
    }
    // Calling an empty std::function would throw, so it is tested first.
    if (Provider()) {
        if (std::optional<std::string> shipped = Provider()()) {
            if (auto decoded = ADDefine::FromJson(*shipped)) return std::move(*decoded);
            engine::LogError("ADDefine: the keyConfig resource is not a JSON object");
        }
    }
    return ADDefine();
}

}  // namespace

// nlohmann finds these four by argument-dependent lookup, so they have to stay in ADDefine's own
// namespace, the global one.
void to_json(nlohmann::json& j, const ADDefine& value) {
    Write(j, value);
}
void from_json(const nlohmann::json& j, ADDefine& value) {
    Read(j, value);
}
void to_json(nlohmann::ordered_json& j, const ADDefine& value) {
    Write(j, value);
}
void from_json(const nlohmann::ordered_json& j, ADDefine& value) {
    Read(j, value);
}

const ADDefine& ADDefine::Instance() {
    auto& cache = Cache();
    if (!cache) {
        // The static makes registration happen once per process, however often the cache is reset
        // and loaded again. The comma expression only supplies a value to initialise it with.
        static const bool registered = (singleton_registry::Register(&ADDefine::ResetCache), true);
        (void)registered;
        cache = std::make_unique<ADDefine>(Load());
    }
    return *cache;
}

void ADDefine::SaveData(const ADDefine& data) {
    platform::IPreferenceStore* preferences = platform::Services::Current().preferences;
    if (!preferences) {
        engine::LogError("ADDefine.SaveData: no preference store");
        return;
    }
    preferences->SetString(SAVE_KEY, data.ToJson());
    preferences->Save();
}

std::string_view ADDefine::GetAdType(std::string_view unitId) {
    const ADDefine& d = Instance();
    // The first match wins: if the interstitial and reward units share an id, the answer is
    // "INT_NORMAL". With a default record, "AD_UNIT_REWARD" itself gives "REWARD".
    if (unitId == d.AD_UNIT_INT_NORMAL) return "INT_NORMAL";
    if (unitId == d.AD_UNIT_REWARD) return "REWARD";
    if (unitId == d.AD_UNIT_NATIVE_BANNER) return "NATIVE_BANNER";
    if (unitId == d.AD_UNIT_NATIVE_CARD) return "NATIVE_BIGCARD";
    if (unitId == d.AD_UNIT_SPLASH) return "SPLASH";
    if (unitId == d.AD_UNIT_BANNER) return "BANNER";
    return "NONE";
}

std::optional<ADDefine> ADDefine::FromJson(std::string_view text) {
    // Text nested too deeply is turned away before the parser builds a tree from it.
    if (!platform::JsonDepthWithin(text, platform::MAX_JSON_DEPTH)) return std::nullopt;
    // With exceptions off, malformed text comes back as a discarded value, which the next line
    // turns into nullopt.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    ADDefine value;
    Read(j, value);
    return value;
}

std::string ADDefine::ToJson() const {
    nlohmann::ordered_json j;
    Write(j, *this);
    // Writes compact, single-line text with non-ASCII characters unescaped. Invalid UTF-8 is
    // replaced by U+FFFD; the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void ADDefine::SetKeyConfigProvider(KeyConfigProvider provider) {
    Provider() = std::move(provider);
}

void ADDefine::ResetCache() {
    // Destroys the record, so references obtained from Instance() earlier must not be used
    // afterwards.
    Cache().reset();
}
