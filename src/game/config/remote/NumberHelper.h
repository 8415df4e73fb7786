#pragma once
// Fetches the remote configuration document and puts it in force (NumberConfig). The end of
// every fetch, successful or not, starts the reward-server client with the document's switch and
// the red-packet manager's login. At most one fetch runs at a time; one started meanwhile ends
// at once.
//
//   StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "game/launch/SimpleSingleton.h"
#include "game/util/Action.h"

class NumberHelper : public SimpleSingleton<NumberHelper> {
public:
    static constexpr std::string_view ProjectName = "Lyricanto";
    static constexpr std::string_view CONFIG_FILE = "android_config.json";
    static constexpr int TIMEOUT_MS = 10000;

    bool isRequesting = false;

    // The reward server's origin followed by "/admin/main/{ProjectName}/"; empty without settings.
    static std::string RemoteConfigUrl();

    // The fetch as a step sequence for the caller to run; callback is not used.
    engine::Task RequestRemoteConfig(Action<> callback);

    static std::string GetPlatform() { return "android"; }
    // baseUrl, "android" and filename joined by "/" (never doubled); with hasSpecial the package
    // id and "v" + the app version come between "android" and filename.
    static std::string GetDownloadURL(std::string_view filename, std::string_view baseUrl, bool hasSpecial);

    // Puts a received document in force: plain JSON as it is, anything else decrypted first.
    void OnSuccess(float startTime, std::string netInfo);

    // Whether text, trimmed, is a JSON object or array and well-formed.
    static bool IsJson(std::string_view text);

private:
    friend class SimpleSingleton<NumberHelper>;
    NumberHelper();

    float SecondsSince(float startTime) const;
};
