/*
 * Turns a view name and a list of text pairs into a pushed context. OpenViewByName looks the name
 * up in a table of openers, and the chosen opener parses the pairs, mostly through the chained
 * readers of Fields, into local variables or a fresh context. Problems travel back as text, with
 * an empty string meaning success. An opener pushes or shows its view only after the whole input
 * has been read without a problem, so a refused call leaves no half-filled view behind.
 */
#include "game/launch/ViewOpener.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleContexts.h"
#include "game/launch/HomeContext.h"
#include "game/launch/SceneLoadingContext.h"
#include "game/rewards/LotteryContext.h"
#include "game/rewards/RedBaseContext.h"
#include "game/rewards/RedPackageFlyContext.h"
#include "game/rewards/RedPackageHistoryContext.h"
#include "game/rewards/RewardContext.h"
#include "game/server/LoginSystem.h"
#include "game/tasks/LoginRewardContext.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/HelpContext.h"
#include "game/ui/PauseContext.h"
#include "game/ui/SettingContext.h"

namespace game {
namespace {

// Succeeds only when the whole text is one number that fits T: from_chars stops at the first
// character it can't use, so the end check is what refuses "12x". Empty text, a leading space and
// a leading plus sign fail too. For "12x" out already holds 12 when false is returned, so callers
// must drop the result on failure.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Reads the pairs into named fields; the first problem is the answer.
class Fields {
public:
    // Keeps a reference, not a copy, so the pairs must outlive this object; the openers use it as
    // a temporary within one expression.
    explicit Fields(const ViewValues& values) : _values(values) {}

    Fields& Int(const char* name, std::int32_t& out) {
        return Each(name, [&](const std::string& v) { return ReadNumber(v, out); });
    }
    Fields& Float(const char* name, float& out) {
        return Each(name, [&](const std::string& v) { return ReadNumber(v, out); });
    }
    // Takes the text as it is, an empty one included; the comma expression stores it and then
    // reports success.
    Fields& Text(const char* name, std::string& out) {
        return Each(name, [&](const std::string& v) { return out = v, true; });
    }
    Fields& Bool(const char* name, bool& out) {
        return Each(name, [&](const std::string& v) {
            // The comparison runs first, so other spellings such as "True" or "1" leave out
            // untouched and are refused. The trailing true reports success; without it a valid
            // "false" would count as a bad value.
            return (v == "true" || v == "false") && (out = v == "true", true);
        });
    }
    // The problem, or empty; a name that no field took is one.
    std::string Error() const {
        // A bad value goes before an unknown name, wherever the two stand in the list.
        if (!_error.empty()) return _error;
        // Call this last in the chain: a field declared after it would still be missing from
        // _taken, and its pair would be reported as unknown.
        for (const auto& [name, value] : _values)
            if (!_taken.count(name)) return "no field " + name;
        return {};
    }

    // Marks the name as known even when no pair carries it, so every field is optional and keeps
    // the caller's default. All pairs of that name are read in order: for a plain field the last
    // one wins, while a callback can collect them. Reading goes on after an error, but only the
    // first is kept, and first means the order of the chain: with credit=x before total=y,
    // OpenDuel reports total, because it reads total earlier.
    Fields& Each(const char* name, const std::function<bool(const std::string&)>& read) {
        _taken[name] = true;
        for (const auto& [key, value] : _values)
            if (key == name && !read(value) && _error.empty()) _error = "bad value for " + key + ": " + value;
        return *this;
    }

private:
    const ViewValues& _values;
    std::map<std::string, bool> _taken;
    std::string _error;
};

// The dialog types share one context class and differ only in the type passed here. Values are
// written straight into the new context, so fields not given keep its defaults; on an error the
// context is dropped without being pushed.
std::string OpenDialog(const UI::UIType& type, const ViewValues& values) {
    auto context = std::make_shared<UI::DialogContext>(type);
    const std::string error = Fields(values)
                                  .Text("title", context->title)
                                  .Text("content", context->content)
                                  .Text("okText", context->okText)
                                  .Text("centerText", context->centerText)
                                  .Bool("hasCloseBtn", context->hasCloseBtn)
                                  .Error();
    if (error.empty()) UI::ContextManager::PushContext(context, true);
    return error;
}

// A history record starts at each redrawM; a bonusT belongs to the record before it.
std::string OpenHistory(const ViewValues& values) {
    // Walks the pairs directly instead of using Fields, because the order between the two names
    // carries meaning. redrawM=A1, bonusT=5, redrawM=A2 gives the records {A1, 5} and {A2, 0}. No
    // pairs at all push an empty history.
    std::vector<RedrawHistoryData> records;
    for (const auto& [name, value] : values) {
        if (name == "redrawM") {
            records.push_back({value, 0});
        } else if (name == "bonusT") {
            // Must come before the next line, since back() on an empty vector is undefined.
            if (records.empty()) return "bonusT before its redrawM";
            if (!ReadNumber(value, records.back().bonusT)) return "bad value for bonusT: " + value;
        } else {
            return "no field " + name;
        }
    }
    RedPackageHistoryContext::Push(std::move(records));
    return {};
}

// A duel against an opponent of a group, or with revenge=true against a robber.
std::string OpenDuel(const ViewValues& values) {
    bool revenge = false;
    BattleUserInfo opponent;
    HistoryUserInfo robber;
    // Both kinds of duel share one set of fields, so all values are checked whichever kind is
    // opened. For a revenge, name and credit are read into the opponent and copied to the robber
    // below.
    const std::string error = Fields(values)
                                  .Bool("revenge", revenge)
                                  .Text("name", opponent.name)
                                  .Int("total", opponent.total)
                                  .Int("credit", opponent.credit)
                                  .Int("result", opponent.result)
                                  .Int("backResult", robber.backResult)
                                  .Int("backCredit", robber.backCredit)
                                  .Error();
    if (!error.empty()) return error;
    if (revenge) {
        robber.name = opponent.name;
        robber.credit = opponent.credit;
        BattleGameContext::Push(robber);
    } else {
        BattleGameContext::Push(opponent);
    }
    return {};
}

// Pushes a context without data, refusing any value.
template <class Push>
std::string Plain(const ViewValues& values, Push push) {
    // Names only the first pair, even when several were given.
    if (!values.empty()) return "no field " + values.front().first;
    push();
    return {};
}

using Opener = std::function<std::string(const ViewValues&)>;

// The seven-day dialog: day=STATUS:TYPE:CREDIT per day in order, or the check-in list the login
// system holds.
std::string OpenLoginReward(const ViewValues& v) {
    std::vector<CheckinInfo> days;
    const std::string error =
        Fields(v)
            .Each("day",
                  [&](const std::string& text) {
                      CheckinInfo day;
                      // The index of the day comes from its place in the list, counted from 0, so
                      // the order of the day pairs matters.
                      day.interval = static_cast<std::int32_t>(days.size());
                      const size_t a = text.find(':');
                      const size_t b = a == std::string::npos ? a : text.find(':', a + 1);
                      // For "1:2:50" a is 1 and b is 3, which gives status "1", type "2" and
                      // credit "50". A missing first or second colon both leave b at npos, so one
                      // test covers them. A third colon ends up in the last part and makes
                      // ReadNumber refuse it.
                      if (b == std::string::npos || !ReadNumber(text.substr(0, a), day.checkStatus) ||
                          !ReadNumber(text.substr(a + 1, b - a - 1), day.type) ||
                          !ReadNumber(text.substr(b + 1), day.credit))
                          return false;
                      days.push_back(day);
                      return true;
                  })
            .Error();
    if (!error.empty()) return error;
    // Reached only when no day was given, as a malformed one has already returned its error above.
    if (days.empty()) {
        const LoginSystem* logins = LoginSystem::Instance();
        if (!logins || !logins->CheckinInfos) return "no check-in list yet (give day=STATUS:TYPE:CREDIT)";
        // Copies the list, so the move into Push below takes the local copy and leaves the login
        // system's own list intact.
        days = *logins->CheckinInfos;
    }
    LoginRewardContext::Push(std::move(days));
    return {};
}

// One item (itemType=N addValue=X) or several (item=TYPE:VALUE, repeated).
std::string OpenReward(const ViewValues& v) {
    // Used when itemType is not given, so a call without values shows a coin reward with an amount
    // of 0.
    std::int32_t type = static_cast<std::int32_t>(ItemType::Coin);
    float amount = 0.0f;
    std::vector<ItemChange> items;
    const std::string error =
        Fields(v)
            .Int("itemType", type)
            .Float("addValue", amount)
            .Each("item",
                  [&](const std::string& text) {
                      const size_t colon = text.find(':');
                      std::int32_t t = 0;
                      float value = 0.0f;
                      // Splits at the first colon: "2:1.5" becomes type 2 with value 1.5. The
                      // colon test must stay first, because the substr calls rely on a found
                      // position.
                      if (colon == std::string::npos || !ReadNumber(text.substr(0, colon), t) ||
                          !ReadNumber(text.substr(colon + 1), value))
                          return false;
                      items.push_back({static_cast<ItemType>(t), value, 0.0f});
                      return true;
                  })
            .Error();
    if (!error.empty()) return error;
    // The single-item fields are filled even when items were given; it is the list being empty
    // that marks a single-item reward.
    WaitReward reward{static_cast<ItemType>(type), amount, std::move(items)};
    RewardContext::Show(reward, {});
    return {};
}

// The table is built on the first call and shared from then on. Its lambdas only describe how to
// open a view; no context is created until one of them is called. A new view needs an entry here
// to be opened, and its name in CATALOGUE as well.
const std::map<std::string, Opener>& Openers() {
    using UI::UIType;
    static const std::map<std::string, Opener> openers{
        {"HomeView",
         [](const ViewValues& v) {
             return Plain(v, [] { UI::ContextManager::PushContext(std::make_shared<HomeContext>(), true); });
         }},
        {"SceneLoadingView",
         [](const ViewValues& v) {
             return Plain(
                 v, [] { UI::ContextManager::PushContext(std::make_shared<SceneLoadingContext>(), true); });
         }},
        {"SettingView",
         [](const ViewValues& v) {
             return Plain(
                 v, [] { UI::ContextManager::PushContext(std::make_shared<UI::SettingContext>(), true); });
         }},
        {"HelpView",
         [](const ViewValues& v) {
             return Plain(v,
                          [] { UI::ContextManager::PushContext(std::make_shared<UI::HelpContext>(), true); });
         }},
        {"PauseView",
         [](const ViewValues& v) {
             return Plain(
                 v, [] { UI::ContextManager::PushContext(std::make_shared<UI::PauseContext>(), true); });
         }},
        {"TipView",
         [](const ViewValues& v) {
             std::string content;
             // The duration shown when the caller gives none.
             float duration = 2.0f;
             const std::string error = Fields(v).Text("content", content).Float("duration", duration).Error();
             if (error.empty()) UI::ContextManager::PushTip(content, duration);
             return error;
         }},
        {"DialogView", [](const ViewValues& v) { return OpenDialog(UIType::DialogView, v); }},
        {"ExitAffirmView", [](const ViewValues& v) { return OpenDialog(UIType::ExitAffirmView, v); }},
        {"RedPackageDialog", [](const ViewValues& v) { return OpenDialog(UIType::RedPackageDialog, v); }},
        {"BattleNotifyView", [](const ViewValues& v) { return OpenDialog(UIType::BattleNotifyView, v); }},
        {"BattleWinView", [](const ViewValues& v) { return OpenDialog(UIType::BattleWinView, v); }},
        {"BattleFailedView", [](const ViewValues& v) { return OpenDialog(UIType::BattleFailedView, v); }},
        {"BattleMainView",
         [](const ViewValues& v) {
             // Starts on the battle page unless a page is given; the number is handed to Push
             // without a range check here.
             std::int32_t page = BattleMainContext::PAGE_BATTLE;
             const std::string error = Fields(v).Int("page", page).Error();
             if (error.empty()) BattleMainContext::Push(page);
             return error;
         }},
        {"BattleHistoryView",
         [](const ViewValues& v) { return Plain(v, [] { BattleHistoryContext::Push(); }); }},
        {"RewardView", OpenReward},
        {"LoginRewardView", OpenLoginReward},
        {"BattleGameView", OpenDuel},
        {"RedPackageFlyView",
         [](const ViewValues& v) { return Plain(v, [] { RedPackageFlyContext::Push(); }); }},
        {"RedPackageView1",
         [](const ViewValues& v) {
             std::int32_t redType = 0;
             const std::string error = Fields(v).Int("redType", redType).Error();
             if (error.empty()) RedPackageContext1::Push(redType);
             return error;
         }},
        {"RedPackageView2",
         [](const ViewValues& v) {
             std::int32_t money = 0;
             const std::string error = Fields(v).Int("money", money).Error();
             if (error.empty()) RedPackageContext2::Push();
             return error;
         }},
        {"RedPackageView3", [](const ViewValues& v) { return Plain(v, [] { RedPackageContext3::Push(); }); }},
        {"RedPackageView4", [](const ViewValues& v) { return Plain(v, [] { RedPackageContext4::Push(); }); }},
        {"RedPackageView5", [](const ViewValues& v) { return Plain(v, [] { RedPackageContext5::Push(); }); }},
        {"RedPackageHistoryView", OpenHistory},
        {"LotteryView", [](const ViewValues& v) { return Plain(v, [] { LotteryContext::Push(); }); }},
    };
    return openers;
}

// Every member of the catalogue, so that an entry without a context says so rather than "unknown".
constexpr const char* CATALOGUE[] = {
    "HomeView",
    "SceneLoadingView",
    "SettingView",
    "HelpView",
    "PauseView",
    "TipView",
    "DialogView",
    "ExitAffirmView",
    "RewardView",
    "LoginRewardView",
    "LotteryView",
    "RedPackageFlyView",
    "RedPackageView1",
    "RedPackageView2",
    "RedPackageView3",
    "RedPackageView4",
    "RedPackageView5",
    "RedPackageDialog",
    "RedPackageHistoryView",
    "BattleMainView",
    "BattleGameView",
    "BattleHistoryView",
    "BattleNotifyView",
    "BattleWinView",
    "BattleFailedView",
};

}  // namespace

std::string OpenViewByName(const std::string& type, const ViewValues& values) {
    const auto& openers = Openers();
    // The openers are asked first, so the catalogue only decides which refusal a name without an
    // opener gets. Names are compared exactly, including case.
    if (auto it = openers.find(type); it != openers.end()) return it->second(values);
    for (const char* member : CATALOGUE)
        if (type == member) return type + " has no context to open it in this build";
    return "no view " + type + " in the catalogue";
}

}  // namespace game
