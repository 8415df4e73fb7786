#include "game/config/remote/NumberHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/remote/NumberConfig.h"
#include "game/launch/SingletonRegistry.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/AesUtil.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyDefine.h"
#include "game/util/GameUtil.h"
#include "game/util/HttpCall.h"
#include "platform/Services.h"
#include "platform/http/HttpRequest.h"
#include "platform/settings/Settings.h"

namespace {

// An all-blank text gives an empty view. Otherwise the length is last - first + 1: for " {}\n"
// that is 2 - 1 + 1 = 2. The result points into text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains from is not
    // replaced again. from must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Clears the running flag however the fetch ends, also when its owner is destroyed mid-way.
struct RequestingFlag {
    bool& flag;
    ~RequestingFlag() { flag = false; }
};

// Without an engine both ends of a measured span read 0, so the reported duration is 0 as well.
float RealNow() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->GetTime().RealtimeSinceStartup() : 0.0f;
}

}  // namespace

NumberHelper::NumberHelper() {
    // A fresh start of the game inside one process (tests) begins with no fetch running.
    singleton_registry::Register([] { GetSingleton().isRequesting = false; });
}

std::string NumberHelper::RemoteConfigUrl() {
    const platform::Settings* settings = platform::Services::Current().settings;
    if (!settings || settings->rewardServerOrigin.empty()) return {};
    return settings->rewardServerOrigin + "/admin/main/{ProjectName}/";
}

std::string NumberHelper::GetDownloadURL(std::string_view filename, std::string_view baseUrl,
                                         bool hasSpecial) {
    std::string url(baseUrl);
    auto join = [&url](std::string_view part) {
        // One slash is dropped when both sides bring one and one is added when neither does. An
        // empty url gets none, so an empty baseUrl yields "android/android_config.json" without a
        // leading slash.
        const bool endsWithSlash = !url.empty() && url.back() == '/';
        const bool startsWithSlash = !part.empty() && part.front() == '/';
        if (endsWithSlash && startsWithSlash)
            part.remove_prefix(1);
        else if (!endsWithSlash && !startsWithSlash && !url.empty())
            url += '/';
        url += part;
    };
    join(GetPlatform());
    if (hasSpecial) {
        const platform::Settings* settings = platform::Services::Current().settings;
        join(settings ? settings->packageId : std::string());
        join("v" + (settings ? settings->appVersion : std::string()));
    }
    join(filename);
    return url;
}

engine::Task NumberHelper::RequestRemoteConfig(Action<> callback) {
    (void)callback;
    if (isRequesting) co_return;
    isRequesting = true;
    RequestingFlag running{isRequesting};
    const float startTime = RealNow();
    AnalyticsTool::inst().EventBuild("REMOTE_CONFIG_SEND");

    std::string url = GetDownloadURL(CONFIG_FILE, RemoteConfigUrl(), false) + "?" +
                      std::to_string(GameUtil::Time::GetMillisecondsByUtcNow());
    ReplaceAll(url, "{ProjectName}", ProjectName);

    HttpCall call(
        platform::HttpRequest::Get(url, TIMEOUT_MS).WithBodyLimit(platform::HttpBodyLimit::CONFIGURATION));
    platform::HttpResponse answer = co_await call;
    if (answer.Succeeded()) {
        OnSuccess(startTime, std::move(answer.body));
    } else {
        AnalyticsTool::inst().EventBuild("REMOTE_CONFIG_ERROR",
                                         {"message", answer.error, "useTime", SecondsSince(startTime)});
    }

    BlockManager::inst().Init(NumberConfig::Instance().blockAB.empty());
    if (SpriteManager* sprites = SpriteManager::GetSingleton()) sprites->Init();
}

void NumberHelper::OnSuccess(float startTime, std::string netInfo) {
    // An empty body skips decryption and reaches Init as it is, which puts the defaults in force.
    if (!netInfo.empty() && !IsJson(netInfo)) {
        auto plain = AesUtil::decryptWithAES(MonkeyDefine::KEY(), Trim(netInfo));
        // A body that does not decrypt stays as it came, so the decode below reports it.
        if (plain)
            netInfo = std::move(plain.Value());
        else
            engine::LogWarning("remote configuration does not decrypt: {}", plain.ErrorMessage());
    }
    NumberConfig::Init(netInfo);
    AnalyticsTool::inst().EventBuild("REMOTE_CONFIG_SUCCEED", {"useTime", SecondsSince(startTime)});
}

bool NumberHelper::IsJson(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    // Also guards front() and back(), which need a non-empty view.
    if (trimmed.size() < 2) return false;
    // The bracket test spares most encrypted bodies a parse and rejects bare values such as 12. An
    // array like [1] passes and is not decrypted, but Decode then refuses it.
    const bool object = trimmed.front() == '{' && trimmed.back() == '}';
    const bool array = trimmed.front() == '[' && trimmed.back() == ']';
    if (!object && !array) return false;
    return nlohmann::json::accept(trimmed);
}

float NumberHelper::SecondsSince(float startTime) const {
    return RealNow() - startTime;
}
