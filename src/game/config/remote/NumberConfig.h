#pragma once
// The game's tunable values, decoded from the remote configuration document, with compiled
// defaults for everything the document leaves out. One configuration is in force at a time
// (Instance()); a new document replaces it whole.
//
//   if (!NumberConfig::Instance().blockAB.empty()) ...   // reward-server features off
//   int dt = AdConfig::inst().ControlStep1Value;          // a section, defaults when absent
//
// References into the configuration (Instance(), the sections' inst()) stay valid until the next
// Init() or SetInstance(); read values when needed rather than keeping references. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ADDefine.h"
#include "game/config/remote/AdConfig.h"
#include "game/config/remote/BattleConfig.h"
#include "game/config/remote/GameConfig.h"
#include "game/config/remote/MonkeyConfig.h"
#include "game/config/remote/RateConfig.h"
#include "platform/Result.h"

class NumberConfig {
public:
    // A key name of the configuration; nothing is stored under it.
    static constexpr std::string_view KEY_REMOTE_CONFIG = "KEY_REMOTE_CONFIG";

    bool isInited = false;                     // a document was decoded
    float APP_RESUME_TIME_AD = 2147483648.0f;  // seconds away before an interstitial on return
    std::string blockAB;                       // empty: reward-server features on
    std::int32_t intAdTimeDt = 120;            // seconds between interstitials
    std::int32_t levelLimitFinishLevelRed = 50;
    // Sections: empty when the document had none; the sections' inst() fills them with defaults.
    std::shared_ptr<MonkeyConfig> monkeyConfig;
    std::shared_ptr<AdConfig> adConfig;
    std::shared_ptr<RateConfig> rateConfig;
    std::shared_ptr<GameConfig> gameConfig;
    std::shared_ptr<BattleConfig> battleConfig;
    std::optional<ADDefine> keyConfig;  // ad and analytics keys; absent unless the document has it

    // The configuration in force; a configuration of defaults until one is set.
    static NumberConfig& Instance();
    static void SetInstance(NumberConfig config);

    // Puts a document in force: an empty text gives the defaults (isInited false); a document
    // that decodes is taken with isInited true, and its keyConfig (if any) is stored for the ad
    // and analytics keys of the next start; members of the wrong type keep their defaults and are
    // reported (a warning and a crash report); a document that does not decode at all gives the
    // defaults, an error log line and a crash report.
    static void Init(std::string_view json);

    // The decode alone: a JSON object whose members are taken by their exact names (members of
    // no meaning here are skipped). A member of the wrong type keeps its default and is described
    // in `problems`; a section that is not an object is left out (its defaults apply). A
    // "blockAB" that is there but not a text counts as set, so the reward features fail closed.
    // isInited is left as the document gives it. An error only when the text is no JSON object.
    static platform::Result<NumberConfig> Decode(std::string_view json,
                                                 std::vector<std::string>* problems = nullptr);

    // How a document that does not decode reaches the crash-reporting service; the game's hooks
    // (game::InstallGameHooks) send it to ThirdSDK::RecordException. Unset, the error log line is
    // the only report.
    static inline std::function<void(const std::string& failure)> RecordException;
};
