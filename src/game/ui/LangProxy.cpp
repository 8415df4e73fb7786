/*
 * Loads the packed text table, settles the current language and answers look-ups with their
 * placeholders filled in. Init requests the resource and hands its bytes to LoadTable, which swaps
 * in the new table; getText and getTexts then read the dictionary that PickLanguage chooses.
 * isInited means a table is in force, while hasInit only means that an Init has finished, with or
 * without one.
 */
#include "game/ui/LangProxy.h"

#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"
#include "game/config/FilePrefs.h"
#include "game/config/Res.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a value that contains its own placeholder is
    // not expanded again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace

void LangProxy::Init(Action<> onComplete) {
    currentLang = DefaultLang;
    // The load may outlast this object, so the callback holds a Ref and checks it. When the proxy
    // is gone the table is skipped, but onComplete and the message still go out.
    engine::Ref<LangProxy> self(this);
    auto finish = [self, onComplete](engine::TextAssetPtr asset) {
        LangProxy* proxy = self.Get();
        if (proxy) {
            if (asset) {
                proxy->LoadTable(asset->Bytes());
            } else {
                engine::LogError("Lang Asset is null!");
            }
        }
        // During the first Init, HasInit still returns false inside onComplete; it is true by the
        // time the message is sent.
        onComplete();
        if (proxy) proxy->hasInit = true;
        Message::Send(MsgType::INIT_LANG_COMPLETED);
    };
    Res* res = Res::Instance();
    if (!res) {  // shutting down
        finish(nullptr);
        return;
    }
    res->LoadAsync<engine::TextAsset>(RESOURCE_PATH, LoadType::TXT_BYTES, finish, Res::GROUP_DATA);
}

bool LangProxy::LoadTable(std::span<const std::uint8_t> bytes) {
    std::optional<LangTable> table = LangTable::FromPacked(bytes);
    if (!table) return false;  // logged; the previous table stays in force
    isInited = false;
    texts = std::make_shared<const LangTable>(std::move(*table));
    // A name the table lacks is cut down to a table name it contains: "CHINESESIMPLIFIED" would
    // become "CHINESE" if the table had only that. The first match in table order wins.
    if (!texts->Contains(currentLang)) {
        for (const LangTable::Language& language : texts->Languages()) {
            if (currentLang.find(language.name) != std::string::npos) {
                currentLang = language.name;
                break;
            }
        }
    }
    isInited = true;
    return true;
}

// Repeats the match made on loading, since ChangeLanguage may have set another name since. A match
// is written back to currentLang, so the next call finds it directly.
const LangTable::Language* LangProxy::PickLanguage() {
    if (!texts) return nullptr;
    const LangTable::Language* language = texts->Find(currentLang);
    if (!language) {
        for (const LangTable::Language& candidate : texts->Languages()) {
            if (currentLang.find(candidate.name) != std::string::npos) {
                currentLang = candidate.name;
                language = &candidate;
                break;
            }
        }
    }
    // The fall-back to the default language serves this look-up only; currentLang keeps its value.
    if (!language || !language->isDictionary) language = texts->Find(DefaultLang);
    return language && language->isDictionary ? language : nullptr;
}

std::string LangProxy::getText(std::string_view key, const LangReplaces& replaces) {
    if (key.empty()) return {};
    if (!isInited) return std::string(key);
    std::string result(key);
    // Neither the current nor the default language: the key stands for itself.
    if (const LangTable::Language* language = PickLanguage()) {
        if (const std::string* text = language->Find(key)) result = *text;
    }
    // Also runs on a key without an entry, so a finished text can carry placeholders: "%value%"
    // with value "5" becomes "5". Replacements apply one after another, so a value that contains a
    // later placeholder has that one filled too.
    for (const auto& [name, value] : replaces) {
        std::string placeholder;
        placeholder.reserve(name.size() + 2);
        placeholder.append("%").append(name).append("%");
        ReplaceAll(result, placeholder, value);
    }
    return result;
}

std::string LangProxy::getText(std::string_view key, std::span<const LangParam> replaceParams) {
    LangReplaces replaces;
    for (const LangParam& param : replaceParams)
        replaces.Set(param.name, getText(param.valueKey));
    return getText(key, replaces);
}

std::vector<std::string> LangProxy::getTexts(std::string_view key) {
    std::vector<std::string> found;
    if (!isInited) return found;
    const LangTable::Language* language = PickLanguage();
    if (!language) return found;
    for (const auto& [entryKey, text] : language->entries) {
        // An empty key is contained in every entry key, so it returns all texts of the dictionary.
        if (entryKey.find(key) != std::string::npos) found.emplace_back(Trim(text));
    }
    return found;
}

void LangProxy::ChangeLanguage(std::string language) {
    currentLang = std::move(language);
    FilePrefs::SetString(LANG_KEY, currentLang);
    Message::Send(MsgType::CHANGE_LANGUAGE);
}

std::string LangProxy::Shown(std::string_view text) {
    if (text.empty()) return {};
    LangProxy* lang = Instance();
    return lang ? lang->getText(text) : std::string(text);
}
