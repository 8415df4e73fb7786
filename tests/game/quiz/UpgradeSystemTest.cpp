// The level-upgrade tracker: which award unlocks at which count of right answers, the prompt line
// it writes, and the progress bar's range and value, with the tracks' progress in stored ints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/config/HPrefs.h"
#include "game/quiz/UpgradeSystem.h"
#include "game/support/EngineFixture.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// The prompt as the label shows it.
std::string Prompt(int k, const std::string& verb, const std::string& award) {
    return "继续猜对<color=red><size=40>" + std::to_string(k) + "</size></color>首歌，" + verb +
           "<color=red><size=40>" + award + "</size></color>";
}

// A track whose awards have ids 1, 2, 3 … at these unlock levels.
Upgrad Track(const std::string& name, const std::vector<int>& levels) {
    RoleDictionary awards;
    for (size_t i = 0; i < levels.size(); ++i) {
        Role role;
        role.id = static_cast<int>(i) + 1;
        role.name = name + std::to_string(i + 1);
        role.unlock_level = levels[i];
        awards.Set(role);
    }
    return Upgrad(name, awards);
}

class UpgradeSystemTest : public EngineFixture {
protected:
    UpgradeSystemTest() {
        services_.preferences = &store_;
        scope_ = std::make_unique<platform::ScopedServices>(services_);
        engine::GameObject* object = engine::GameObject::Create("Prompt");
        prompt_ = object->AddComponent<engine::Text>();
        prompt_->SetText("(untouched)");
        system_.PromptText.push_back(prompt_);
    }

    void Use(std::vector<Upgrad> tracks) { system_.InitData(std::move(tracks)); }
    // Feeds the counts in turn; returns the last update's bar value.
    int Feed(const std::vector<int>& counts) {
        int value = 0;
        for (int n : counts)
            value = system_.Update(n, awardname_, "test ");
        return value;
    }
    int Stored(const std::string& key) { return HPrefs::GetValue<std::int32_t>(key); }
    void ForgetProgress() {
        for (const char* track : {"背景", "播放器"}) {
            for (const char* suffix : {"Id", "UpgradID", "isAccomplish"})
                store_.DeleteKey(std::string(track) + suffix);
        }
    }

    platform::MemoryPreferenceStore store_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
    engine::Text* prompt_ = nullptr;
    UpgradeSystem system_;
    std::string awardname_;
};

struct UpdateCase {
    const char* what;
    std::vector<int> backgrounds;  // unlock levels of ids 1, 2, …
    std::vector<int> players;
    std::vector<int> counts;  // right-answer counts fed in turn
    std::string prompt;
    std::string awardname;
    int value;
    int range;
    int backgroundId;  // the tracks' newest unlocked ids afterwards
    int playerId;
};

TEST_F(UpgradeSystemTest, UnlocksAtExactCountsAndPointsTheBarAtTheNearestNextAward) {
    // clang-format off
    const std::vector<UpdateCase> cases = {
        {"one song before the first background", {0, 10, 30}, {0, 20, 40}, {9},
         Prompt(1, "升级", "场景"), "背景", 9, 10, 1, 1},
        {"the background unlocks; the player is next", {0, 10, 30}, {0, 20, 40}, {9, 10},
         Prompt(10, "升级", "播放器"), "播放器", 0, 10, 2, 1},
        {"equal next levels name the later track", {0, 20}, {0, 20}, {5},
         Prompt(15, "升级", "播放器"), "播放器", 5, 20, 1, 1},
        {"both tracks unlock at one count", {0, 20, 50}, {0, 20, 40}, {20},
         Prompt(20, "升级", "播放器"), "播放器", 0, 20, 2, 2},
        {"a count that passes a level does not unlock it", {0, 10, 30}, {0, 20, 40}, {12},
         Prompt(-2, "升级", "场景"), "背景", 12, 10, 1, 1},
        {"everything unlocked", {0, 10}, {0, 20}, {10, 20}, "您已完全解锁", "", 1, 1, 2, 2},
        {"an empty table has nothing to unlock", {}, {}, {0}, "您已完全解锁", "", 1, 1, 1, 1},
    };
    // clang-format on
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetProgress();
        Use({Track("背景", c.backgrounds), Track("播放器", c.players)});
        prompt_->SetText("(untouched)");
        EXPECT_EQ(Feed(c.counts), c.value);
        EXPECT_EQ(prompt_->GetText(), c.prompt);
        EXPECT_EQ(awardname_, c.awardname);
        EXPECT_EQ(system_.GetNextDifference(), c.range);
        EXPECT_EQ(Upgrad("背景", {}).currID(), c.backgroundId);
        EXPECT_EQ(Upgrad("播放器", {}).currID(), c.playerId);
    }
}

TEST_F(UpgradeSystemTest, UnlockCallbacksRunPerUnlockAndTheNoUnlockOneOtherwise) {
    std::vector<std::string> calls;
    Upgrad backgrounds = Track("背景", {0, 10, 20});
    Upgrad players = Track("播放器", {0, 10});
    backgrounds.UpgradAction = Action<>([&calls] { calls.push_back("背景"); });
    players.UpgradAction = Action<>([&calls] { calls.push_back("播放器"); });
    Use({backgrounds, players});
    system_.UpgradeAction = Action<>([&calls] { calls.push_back("any"); });
    system_.NoUpgradeAction = Action<>([&calls] { calls.push_back("none"); });

    Feed({9});
    EXPECT_EQ(calls, (std::vector<std::string>{"none"}));
    calls.clear();
    Feed({10});
    EXPECT_EQ(calls, (std::vector<std::string>{"背景", "any", "播放器", "any"}));
    calls.clear();
    Feed({11});
    EXPECT_EQ(calls, (std::vector<std::string>{"none"}));
    // The player track found no award after its last one while naming the next unlock.
    EXPECT_EQ(Stored("播放器isAccomplish"), 1);
    EXPECT_EQ(Stored("背景isAccomplish"), 0);
}

TEST_F(UpgradeSystemTest, ATrackKeepsItsProgressAndItsAwardInUseInStoredInts) {
    Upgrad track = Track("背景", {0, 10, 30});
    EXPECT_EQ(track.currID(), 1);
    EXPECT_EQ(track.UpgradID(), 1);
    EXPECT_EQ(track.GetNextunlock_level(), 10);
    EXPECT_EQ(track.GetNextunlock_name(), "背景2");
    ASSERT_NE(track.GetcurrRole(), nullptr);
    EXPECT_EQ(track.GetcurrRole()->id, 1);

    track.SetCurrID(3);
    EXPECT_EQ(track.GetUpgradRole()->id, 1);  // unlocking does not change the award in use
    EXPECT_EQ(track.UpRole()->id, 3);
    EXPECT_EQ(Stored("背景UpgradID"), 3);
    // Past the last award: no next one, and the track is complete for good.
    EXPECT_FALSE(track.isAccomplish());
    EXPECT_EQ(track.GetNextunlock_level(), Upgrad::NO_NEXT_LEVEL);
    EXPECT_EQ(track.GetNextRole(), nullptr);
    EXPECT_EQ(track.GetNextunlock_name(), "");
    EXPECT_TRUE(track.isAccomplish());
    // Another track object of the same name reads the same progress.
    EXPECT_EQ(Upgrad("背景", {}).currID(), 3);
}

TEST_F(UpgradeSystemTest, ThePromptNamesEachKnownTrackAndLeavesTheLabelForAnUnknownOne) {
    Use({Track("红包", {0, 5})});
    Feed({2});
    EXPECT_EQ(prompt_->GetText(), Prompt(3, "获得", "红包"));

    Use({Track("金币", {0, 5})});
    prompt_->SetText("(untouched)");
    Feed({2});
    EXPECT_EQ(prompt_->GetText(), "(untouched)");
    EXPECT_EQ(awardname_, "金币");
}

}  // namespace
