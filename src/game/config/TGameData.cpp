/*
 * Holds the player record in memory and reaches it through Prefs(), which loads it on first use.
 * Init reads the record from the save file or builds a new player's, and SaveData writes nothing
 * until that has finished. A setter that saves writes the whole record, not just its own member.
 * Item changes go through ApplyItemChange and are then posted twice, once under the item type and
 * once as an item update. The level id, the tutorial mark, the lottery state and the unlocked ids
 * are separate entries in the key-value preference store.
 */
#include "game/config/TGameData.h"

#include <algorithm>
#include <any>
#include <limits>

#include "engine/core/Log.h"
#include "game/config/CorvexConfig.h"
#include "game/config/FilePrefs.h"
#include "game/config/HPrefs.h"
#include "game/config/PrefsRecordCodec.h"
#include "game/launch/Message.h"
#include "game/launch/MsgItemUpdate.h"
#include "game/launch/MsgType.h"
#include "game/util/DateTime.h"
#include "game/util/GameUtil.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

namespace {

// Keys of the preference store, apart from the record in the save file. Changing one of these
// texts makes the value already stored on a device read as missing.
constexpr const char* KEY_LEVEL_ID = "LevelId";
constexpr const char* KEY_IS_TUTORIAL = "IsTutorial";
constexpr const char* KEY_NEXT_LEVEL = "next_level";
constexpr const char* KEY_LOTTERY_USED = "LotteryUsed";
constexpr const char* KEY_LOTTERY_COUNT = "LotteryCount";
constexpr const char* KEY_UNLOCKED_MANS = "unlockedMans";
constexpr std::int32_t TUTORIAL_DONE = 100;

// Counts saturate instead of wrapping: a count past the int32 range would be undefined.
std::int32_t AddClamped(std::int32_t count, std::int32_t value) {
    // The sum is formed in 64 bits, where two int32 values cannot overflow, and only then clamped:
    // 2147483647 + 1 stays 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(count) + value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A float amount as a count: truncated toward zero, saturating at the int32 range, NaN as 0.
std::int32_t TruncateToInt32(float amount) {
    // NaN is the one value unequal to itself. It has to be caught here because clamp would pass it
    // through, and casting it to an integer is undefined.
    if (!(amount == amount)) return 0;
    // The upper bound is the largest float below 2^31. Writing 2147483647 would round up to
    // 2147483648.0f, which no longer fits the cast.
    return static_cast<std::int32_t>(std::clamp(amount, -2147483648.0f, 2147483520.0f));
}

std::string TodayText() {
    return DateTime::Now().ToString("yyyy-MM-dd");
}

}  // namespace

std::string TGameData::RecordKey() {
    return "user_" + std::string(KEY_GAME_DATA);
}

const std::map<std::int32_t, std::int32_t>& TGameData::DefaultItems() {
    static const std::map<std::int32_t, std::int32_t> items;
    return items;
}

// ---- loading and saving ---------------------------------------------------------------------

PrefsInfo& TGameData::Prefs() {
    TGameData& data = Instance();
    // Init fills prefsInfo before it returns, so the dereference below is valid on the first call
    // too.
    if (!data.prefsInfo) data.Init();
    return *data.prefsInfo;
}

void TGameData::Init() {
    platform::SaveFileStore& store = FilePrefs::Store();
    // Empty both when nothing is stored and when the stored value does not decode; the HasKey test
    // below tells the two apart.
    prefsInfo = PrefsRecordCodec<PrefsInfo>::Read(store, RecordKey());
    // A record that is there but does not decode starts a new player; its old text is kept aside
    // first, since the next save replaces it.
    if (!prefsInfo && store.HasKey(RecordKey()))
        store.SetAsideValue(RecordKey(), "it does not decode as the player record");
    HandleConfig();
    // Set only after HandleConfig, so the saves that SetItemCnt asks for while the starting items
    // go in write nothing.
    hasInit = true;
    // Counts this launch: a new record goes from 0 to 1. The new count is in memory only and
    // reaches the file with the next save.
    prefsInfo->startAppCnt = AddClamped(prefsInfo->startAppCnt, 1);
}

void TGameData::HandleConfig() {
    if (!prefsInfo) {
        // A new player: defaults plus the table's starting items (not saved yet: loading has not
        // finished).
        prefsInfo = PrefsInfo();
        // prefsInfo must already hold a record here: SetItemCnt goes through Prefs(), which would
        // start Init again if it were still empty.
        if (const GameConfigAll* config = CorvexConfig::getConfig()) {
            for (const GameConfigInit& init : config->inits)
                SetItemCnt(static_cast<ItemType>(init.type), init.value);
        } else {
            engine::LogError(
                "TGameData: a new player record without the configuration table: no starting items");
        }
    }
    if (prefsInfo->itemLists.empty()) prefsInfo->itemLists = DefaultItems();
    prefsInfo->lastLoginTime = GameUtil::Time::GetTimeStampByUtcNow();
}

void TGameData::SaveData(bool writeIO) {
    // Without a finished load there is either no record or a half-filled one, and writing that
    // could replace good data in the file.
    if (!hasInit || !prefsInfo) return;
    // The save-file store rewrites its file on every set, so the record is on the device once
    // this returns; writeIO asks for nothing more.
    (void)writeIO;
    FilePrefs::SetValue(RecordKey(), *prefsInfo);
}

// ---- flags and counters -----------------------------------------------------------------------

bool TGameData::HasFinishTutorial() {
    return Prefs().hasFinishTutorial;
}

void TGameData::SetHasFinishTutorial(bool value) {
    Prefs().hasFinishTutorial = value;
    // Saved before the message goes out, so the finished state is already stored when listeners
    // are told. Setting false ends here: no message, no tutorial mark, no unlock hook.
    Save();
    if (!value) return;
    Message::Send(MsgType::TUTORIAL_FINISH);
    HPrefs::SetValue(KEY_IS_TUTORIAL, TUTORIAL_DONE);
    if (UnlockAd) UnlockAd();
}

bool TGameData::HasFreeRedPack() {
    return Prefs().hasFreeRedPack;
}
void TGameData::SetHasFreeRedPack(bool value) {
    Prefs().hasFreeRedPack = value;
    Save();
}

bool TGameData::HasFinishLucky() {
    return Prefs().hasFinishLucky;
}
void TGameData::SetHasFinishLucky(bool value) {
    Prefs().hasFinishLucky = value;
    Save();
}

bool TGameData::HasFinishFreeReward() {
    return Prefs().hasFinishFreeReward;
}
void TGameData::SetHasFinishFreeReward(bool value) {
    Prefs().hasFinishFreeReward = value;
    Save();
}

bool TGameData::HasUseItemHint() {
    return Prefs().hasUseItemHint;
}
void TGameData::SetHasUseItemHint(bool value) {
    Prefs().hasUseItemHint = value;
    Save();
}

std::int64_t TGameData::LastLoginTime() {
    return Prefs().lastLoginTime;
}
void TGameData::SetLastLoginTime(std::int64_t value) {
    Prefs().lastLoginTime = value;
    Save();
}

std::int32_t TGameData::BestScore() {
    return Prefs().bestScore;
}
void TGameData::SetBestScore(std::int32_t value) {
    Prefs().bestScore = value;
}

// The count is valid only for the local date in luckyTime. On the first read of another day it
// goes back to MAX_LUCKY_COUNT: with luckyTime "2020-08-14" and today "2020-08-15", whatever was
// left is dropped. The refill is not saved here; if it is lost, the next read finds the old date
// and repeats it.
std::int32_t TGameData::TodayLuckyCount() {
    PrefsInfo& info = Prefs();
    const std::string today = TodayText();
    if (info.luckyTime != today) {
        info.luckyCount = MAX_LUCKY_COUNT;
        info.luckyTime = today;
    }
    return info.luckyCount;
}

// Leaves luckyTime alone, so TodayLuckyCount must have run earlier the same day. Otherwise the
// next read sees an old date and replaces this value with the full count.
void TGameData::SetTodayLuckyCount(std::int32_t value) {
    Prefs().luckyCount = value;
    Save();
}

std::int32_t TGameData::NextLevel() {
    return HPrefs::GetValue<std::int32_t>(KEY_LEVEL_ID);
}

void TGameData::SetNextLevel(std::int32_t value) {
    HPrefs::SetValue(KEY_LEVEL_ID, value);
    // Flushes the preference store at once, which the other preference writes here do not ask for.
    HPrefs::Store().Save();
}

bool TGameData::HasPassFirstLevel() {
    return HPrefs::GetValue<std::int32_t>(KEY_NEXT_LEVEL) > 1;
}

// ---- items --------------------------------------------------------------------------------------

std::int32_t TGameData::GetItemCnt(ItemType t) {
    const auto& items = Prefs().itemLists;
    const auto found = items.find(static_cast<std::int32_t>(t));
    return found == items.end() ? 0 : found->second;
}

// Tells whether the type has an entry, not whether any are left: an item used down to 0 still has
// one.
bool TGameData::HasItem(ItemType t) {
    return Prefs().itemLists.contains(static_cast<std::int32_t>(t));
}

// Sets an absolute count and posts no message, unlike ChangeItemCnt. A negative value is stored as
// 0, and a type without an entry gets one only for a positive value.
void TGameData::SetItemCnt(ItemType t, std::int32_t value) {
    auto& items = Prefs().itemLists;
    const auto found = items.find(static_cast<std::int32_t>(t));
    if (found != items.end()) {
        found->second = std::max(value, 0);
    } else if (value > 0) {
        items.emplace(static_cast<std::int32_t>(t), value);
    }
    Save();
}

// Adds a difference and returns the count from before it, which the item-update message needs.
// Both ChangeItemCnt forms rely on it to change and save first and leave the posting to them.
std::int32_t TGameData::ApplyItemChange(ItemType t, std::int32_t value) {
    // Red-packet money lives on the reward server; the posts still go out.
    if (t == ItemType::RedPack) return 0;
    const std::int32_t old = GetItemCnt(t);
    auto& items = Prefs().itemLists;
    const auto found = items.find(static_cast<std::int32_t>(t));
    if (found != items.end()) {
        found->second = AddClamped(found->second, value);
        // Taking more than there is empties the item: 3 with a change of -5 gives -2, stored as 0.
        if (value < 0 && found->second < 0) found->second = 0;
    } else if (value > 0) {
        items.emplace(static_cast<std::int32_t>(t), value);
    }
    Save();
    return old;
}

void TGameData::ChangeItemCnt(ItemType t, std::int32_t value, bool isPopup) {
    engine::LogDebug("Item Change {} value{}", ToString(t), value);
    const std::int32_t old = ApplyItemChange(t, value);
    // The payload is an int32 here but a float in the ItemAmounts form below. std::any_cast needs
    // the exact type, so a listener for an item type has to handle both.
    Message::Send(t, std::any(value));
    MsgItemUpdate::Send(value, old, t, isPopup);
}

void TGameData::ChangeItemCnt(const ItemAmounts& changeDic, bool isPopup) {
    std::vector<ItemChange> changes;
    changes.reserve(changeDic.size());
    for (const auto& [type, amount] : changeDic) {
        // The count takes whole items while both messages carry the amount as given: 2.7 adds 2
        // and is posted as 2.7. Each type is posted before the next entry is applied; the combined
        // update follows once all are done.
        const std::int32_t old = ApplyItemChange(type, TruncateToInt32(amount));
        changes.push_back(ItemChange{type, amount, static_cast<float>(old)});
        Message::Send(type, std::any(amount));
    }
    MsgItemUpdate::Send(std::move(changes), isPopup);
}

bool TGameData::UseItem(ItemType t, std::int32_t value) {
    // Nothing is changed or posted when the count falls short, so a caller can grant the purchase
    // on true alone.
    if (GetItemCnt(t) < value) return false;
    ChangeItemCnt(t, -value, false);
    return true;
}

bool TGameData::HasEnoughItem(ItemType t, std::int32_t needValue, bool needTip) {
    const bool enough = GetItemCnt(t) >= needValue;
    // Coin is the only type with a tip; for other types needTip has no effect.
    if (!enough && needTip && t == ItemType::Coin && PushTip) PushTip("LB_COIN_NOT_ENOUGH", 2.0f);
    return enough;
}

bool TGameData::HasFinishUseItem(ItemType t) {
    const auto& used = Prefs().hasFinishItemLists;
    // Looked up with find because operator[] would add an entry for each type merely asked about.
    const auto found = used.find(static_cast<std::int32_t>(t));
    return found != used.end() && found->second;
}

void TGameData::SetFinishUseItem(ItemType t, bool value) {
    Prefs().hasFinishItemLists[static_cast<std::int32_t>(t)] = value;
    Save();
}

// ---- stars, boxes and guides ----------------------------------------------------------------

std::int32_t TGameData::GetStarCount(int level) {
    const auto& stars = Prefs().levelStars;
    const auto found = stars.find(level);
    return found == stars.end() ? 0 : found->second;
}

// Overwrites the stored stars even with a lower number, so a caller that wants to keep the best
// result compares first.
void TGameData::SetStarCount(int level, std::int32_t star) {
    Prefs().levelStars[level] = star;
    Save();
    Message::Send(MsgType::ON_STAR_CHANGE);
}

std::int32_t TGameData::GetAllStarCount() {
    std::int32_t sum = 0;
    for (const auto& [level, stars] : Prefs().levelStars)
        sum = AddClamped(sum, stars);
    return sum;
}

int TGameData::Get3StartLevelCnt() {
    int count = 0;
    for (int level = 1; level <= MAX_LEVEL; ++level) {
        // Exactly three stars count here, while FindLastNo3StarLevel accepts three or more as
        // complete.
        if (GetStarCount(level) == 3) ++count;
    }
    return count;
}

// Walks up from level 1 and returns the lowest level below three stars. A level never played reads
// as 0, so with levels 1 and 2 at three stars and no entry for 3 the answer is 3. -1 means that no
// level is left.
int TGameData::FindLastNo3StarLevel() {
    for (int level = 1; level <= MAX_LEVEL; ++level) {
        if (GetStarCount(level) < 3) return level;
    }
    return -1;
}

bool TGameData::IsRewardBox(std::int32_t star) {
    const auto& boxes = Prefs().starRewardBoxs;
    return std::find(boxes.begin(), boxes.end(), star) != boxes.end();
}

// Appends without looking for a duplicate, so ask IsRewardBox first: a star count entered twice is
// also summed twice by GetRewardBoxCount.
void TGameData::SetRewardBox(std::int32_t star) {
    Prefs().starRewardBoxs.push_back(star);
    Save();
}

// Adds up the star counts of the opened boxes, not the number of boxes: boxes 10 and 20 give 30.
std::int32_t TGameData::GetRewardBoxCount() {
    std::int32_t sum = 0;
    for (std::int32_t star : Prefs().starRewardBoxs)
        sum = AddClamped(sum, star);
    return sum;
}

bool TGameData::GetHasGuide(int level) {
    const auto& guides = Prefs().levelGuides;
    const auto found = guides.find(level);
    return found != guides.end() && found->second;
}

void TGameData::SetDoneGuide(int level) {
    Prefs().levelGuides[level] = true;
    // Runs the whole finish path, so each finished guide posts TUTORIAL_FINISH again. The level is
    // marked first so that the save inside includes it.
    SetHasFinishTutorial(true);  // saves
}

// ---- lottery and characters -------------------------------------------------------------------

void TGameData::setLotteryUsed() {
    HPrefs::SetValue(KEY_LOTTERY_USED, std::int32_t{1});
}
bool TGameData::isLotteryUsed() {
    return HPrefs::GetValue<std::int32_t>(KEY_LOTTERY_USED) == 1;
}
void TGameData::setLotteryCount(std::int32_t count) {
    HPrefs::SetValue(KEY_LOTTERY_COUNT, count);
}
std::int32_t TGameData::getLotteryCount() {
    return HPrefs::GetValue<std::int32_t>(KEY_LOTTERY_COUNT);
}

// Ids are kept as one text joined by dots. With nothing stored the text starts as "0", so
// unlocking "3" stores "0.3", and unlocking "3" again changes nothing. An id must not contain a
// dot, or it would read back as two.
void TGameData::unlockMan(const std::string& id) {
    const std::vector<std::string> unlocked = getUnlockedMan();
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) return;
    HPrefs::SetValue(KEY_UNLOCKED_MANS,
                     HPrefs::GetValue<std::string>(KEY_UNLOCKED_MANS, std::string("0")) + "." + id);
}

std::vector<std::string> TGameData::getUnlockedMan() {
    const std::string stored = HPrefs::GetValue<std::string>(KEY_UNLOCKED_MANS, std::string("0"));
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = stored.find('.', start);
        // For the last id dot is npos, and the oversized length makes substr stop at the end of
        // the text. The list therefore has at least one element, which is "0" when the key is
        // missing.
        ids.push_back(stored.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return ids;
}
