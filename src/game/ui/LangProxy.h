#pragma once
// Every text the game shows passes through the text table: getText(key) gives the current
// language's text of the key, or the key itself when the table has no such entry (so callers may
// pass a key or a finished text, and a key may carry "%name%" placeholders). Before a table has
// been loaded every look-up returns its key.
//
//   LangProxy::Instance()->Init([] { /* table loaded, or kept as it was */ });
//   LangProxy::Instance()->getText("LB_BATTLE_NOTIFY", {{"name", name}, {"value", value}});
//
// Init reloads the table each time it is called and resets the language to the default one.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/launch/ComponentSingleton.h"
#include "game/ui/LangReplaces.h"
#include "game/ui/LangTable.h"
#include "game/util/Action.h"

namespace engine {
class TextAsset;
}

// One placeholder whose value is itself a key of the table (looked up, or used as it is).
struct LangParam {
    std::string name;
    std::string valueKey;
};

class LangProxy : public ComponentSingleton<LangProxy> {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Lang";

    // Named keys.
    static constexpr const char* LB_TODAY_LUCKY_COUNT_OF_LESS = "LB_TODAY_LUCKY_COUNT_OF_LESS";
    static constexpr const char* DIALOG_EXITAFFIRM_TITLE = "LB_DIALOG_EXITAFFIRM_TITLE";
    static constexpr const char* DIALOG_EXITAFFIRM_CONTEXT = "LB_DIALOG_EXITAFFIRM_CONTEXT";
    static constexpr const char* DIALOG_EXITAFFIRM_BTN_OK = "LB_DIALOG_EXITAFFIRM_BTN_OK";
    static constexpr const char* DIALOG_EXITAFFIRM_BTN_CENTER = "LB_DIALOG_EXITAFFIRM_BTN_CENTER";
    static constexpr const char* LB_COMPLETED_NOTICE_TITLE = "LB_COMPLETED_NOTICE_TITLE";
    static constexpr const char* LB_COMPLETED_NOTICE_CONTEXT = "LB_COMPLETED_NOTICE_CONTEXT";
    static constexpr const char* LB_GAME_OVER_TIP = "LB_GAME_OVER_TIP";
    static constexpr const char* LB_GAME_TIP = "LB_GAME_TIP";
    static constexpr const char* LB_GUIDE_1 = "LB_GUIDE_1";
    static constexpr const char* LB_GUIDE_2 = "LB_GUIDE_2";
    static constexpr const char* LB_GUIDE_3 = "LB_GUIDE_3";
    static constexpr const char* LB_GUIDE_4 = "LB_GUIDE_4";
    static constexpr const char* LB_GUIDE_5 = "LB_GUIDE_5";
    static constexpr const char* LB_GUIDE_6 = "LB_GUIDE_6";
    static constexpr const char* LB_GUIDE_7 = "LB_GUIDE_7";
    static constexpr const char* LB_GUIDE_8 = "LB_GUIDE_8";
    static constexpr const char* LB_GUIDE_9 = "LB_GUIDE_9";
    static constexpr const char* LB_GUIDE_10 = "LB_GUIDE_10";
    static constexpr const char* SPEEDLEVELUP = "SPEEDLEVELUP";
    static constexpr const char* SPEEDLEVELUP2 = "SPEEDLEVELUP2";
    static constexpr const char* SPEEDLEVELUP3 = "SPEEDLEVELUP3";
    static constexpr const char* VIT_FULL = "Full";
    static constexpr const char* LANG_NETWORK_ERROR = "网络异常";

    // The engine's names of the system languages, in capitals.
    static constexpr const char* DefaultLang = "CHINESESIMPLIFIED";
    static constexpr const char* ENGLISH = "ENGLISH";
    // The save-file key of a language chosen with ChangeLanguage.
    static constexpr const char* LANG_KEY = "lang";

    static LangProxy* Instance() { return GetSingleton(); }
    // What the player sees for one of the game's own texts: the table's entry when there is a
    // table, else the text as written (an empty text stays empty without a look-up).
    static std::string Shown(std::string_view text);

    // Sets the default language and loads the table; onComplete runs when it has arrived (on a
    // later frame), loaded or not, followed by INIT_LANG_COMPLETED on the message bus.
    void Init(Action<> onComplete);
    // Loads a table file's bytes (what Init does once the resource is there). A file that does
    // not decode leaves the previous table in force.
    bool LoadTable(std::span<const std::uint8_t> bytes);

    std::string getText(std::string_view key, const LangReplaces& replaces = {});
    std::string getText(std::string_view key, std::span<const LangParam> replaceParams);
    // The texts of every entry whose key contains `key`, trimmed, in table order.
    std::vector<std::string> getTexts(std::string_view key);

    // Uses `language` until the next Init, stores it under "lang" and sends CHANGE_LANGUAGE.
    void ChangeLanguage(std::string language);

    const std::string& CurrentLang() const { return currentLang; }
    bool HasInit() const { return hasInit; }
    bool IsInited() const { return isInited; }
    const LangTable* Texts() const { return texts.get(); }

private:
    // The language dictionary look-ups read (see getText); null when there is none.
    const LangTable::Language* PickLanguage();

    std::shared_ptr<const LangTable> texts;
    std::string currentLang = ENGLISH;
    bool hasInit = false;
    bool isInited = false;
};
