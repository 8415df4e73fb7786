/*
 * Compares the singleton families by how an instance comes to exist and when it ends. The plain
 * ones are ordinary objects made on demand; the component ones live on game objects and depend on
 * scenes, frames and engine shutdown. MonoSingleton adopts a placed component or makes one,
 * ComponentSingleton makes its own, and SceneSingleton only reports what its scene has woken.
 * Their state is static, so counters are reset before use, and after a shutdown the families need
 * ResetAll before they can create again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/launch/ComponentSingleton.h"
#include "game/launch/KeepAliveMarker.h"
#include "game/launch/MonoSingleton.h"
#include "game/launch/SceneSingleton.h"
#include "game/launch/SimpleSingleton.h"
#include "game/launch/Singleton.h"
#include "game/support/EngineFixture.h"

namespace {

// ---- plain families ------------------------------------------------------------------------

class Counter : public Singleton<Counter> {
    // The constructor is private, so only the base template can make a Counter; friendship is what
    // lets it do so.
    friend class Singleton<Counter>;
    Counter() { ++made; }

public:
    // Static, so it keeps counting across Destroy and tells a new instance from a reused one.
    static inline int made = 0;
    int value = 0;
};

TEST(SingletonTest, CreateKeepsTheFirstInstanceUntilDestroy) {
    // Clears any instance left by earlier code in the process, so that the Create below really
    // constructs and made goes from 0 to 1.
    Counter::Destroy();
    Counter::made = 0;
    Counter::Create();
    Counter::Instance().value = 7;
    // Must do nothing while an instance exists. A replacement would raise made to 2 and lose the
    // 7.
    Counter::Create();
    EXPECT_EQ(Counter::made, 1);
    EXPECT_EQ(Counter::instance().value, 7);
    EXPECT_EQ(&Counter::GetSingleton(), &Counter::Instance());

    Counter::Destroy();
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_EQ(Counter::Instance().value, 0);  // a new one on the next access
    EXPECT_EQ(Counter::made, 2);
}

struct Settings : SimpleSingleton<Settings> {
    int volume = 3;
};

TEST(SimpleSingletonTest, OneInstanceForTheProcess) {
    // The change is not undone: the volume stays 9 for the rest of the process, so another test
    // here could not count on the default of 3.
    Settings::GetSingleton().volume = 9;
    EXPECT_EQ(&Settings::GetSingleton(), &Settings::GetSingleton());
    EXPECT_EQ(Settings::GetSingleton().volume, 9);
}

// ---- component families ----------------------------------------------------------------------

class RunStateManager : public MonoSingleton<RunStateManager> {
public:
    // Static because the tests read them when the instance is already destroyed, or when it is not
    // known which of two objects woke.
    static inline int awakenings = 0;
    static inline int quits = 0;
    // Records what Instance() returned during the quit callback, a moment the test body cannot
    // observe itself.
    static inline RunStateManager* instanceAtQuit = nullptr;

protected:
    void onAwake() override { ++awakenings; }
    void onApplicationQuit() override {
        ++quits;
        instanceAtQuit = Instance();  // the quit flag is set: no new object, but this one lives
    }
};

class MonoSingletonTest : public EngineFixture {
protected:
    MonoSingletonTest() {
        // The counters outlive a test, and the fixture is constructed anew for each one, so every
        // test starts from 0.
        RunStateManager::awakenings = 0;
        RunStateManager::quits = 0;
        RunStateManager::instanceAtQuit = nullptr;
        // Two rivals in one scene: "First" is created first and wakes first, so "Second" is the
        // one that has to give way.
        RegisterScene("Launcher", [](engine::Scene& scene) {
            scene.CreateGameObject("First")->AddComponent<RunStateManager>();
            scene.CreateGameObject("Second")->AddComponent<RunStateManager>();
        });
        RegisterScene("Empty", [](engine::Scene&) {});
        RegisterScene("Other", [](engine::Scene&) {});
    }

    int CountRunStateManagers() {
        std::vector<RunStateManager*> found;
        Engine().Scenes().FindObjectsOfType<RunStateManager>(found, true);
        return static_cast<int>(found.size());
    }
};

TEST_F(MonoSingletonTest, TheFirstToWakeWinsAndTheSecondDestroysItsObject) {
    LoadScene("Launcher");
    RunStateManager* instance = RunStateManager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGameObject().Name(), "First");
    // The loser is gone before its onAwake hook runs, so setup done there happens once even with
    // two placed copies.
    EXPECT_EQ(RunStateManager::awakenings, 1);
    EXPECT_EQ(CountRunStateManagers(), 1);
    EXPECT_EQ(Engine().Scenes().FindByPath("Second"), nullptr);

    LoadScene("Other");
    EXPECT_EQ(RunStateManager::Instance(), instance);  // it survived the scene change
    EXPECT_NE(instance->GetComponent<KeepAliveMarker>(), nullptr);
    EXPECT_EQ(instance->GetGameObject().GetScene(), &Engine().Scenes().PersistentScene());
}

TEST_F(MonoSingletonTest, ReadingOneNeverPlacedMakesExactlyOneObjectNamedAfterTheClass) {
    LoadScene("Empty");
    // No scene holds this component, so reading the instance is itself what creates the object;
    // the reads after it must return the same one.
    RunStateManager* first = RunStateManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "RunStateManager");
    EXPECT_EQ(RunStateManager::GetInstance(), first);
    EXPECT_EQ(RunStateManager::GetSingleton(), first);
    EXPECT_EQ(CountRunStateManagers(), 1);
    EXPECT_EQ(RunStateManager::awakenings, 1);

    LoadScene("Other");
    EXPECT_EQ(RunStateManager::Instance(), first);
    EXPECT_EQ(CountRunStateManagers(), 1);
}

TEST_F(MonoSingletonTest, AfterQuitTheInstanceIsReturnedWhileItLivesAndNothingIsMadeAfter) {
    LoadScene("Empty");
    RunStateManager* instance = RunStateManager::Instance();
    Engine().Shutdown();  // OnApplicationQuit to every component, then every scene is destroyed
    EXPECT_EQ(RunStateManager::quits, 1);
    EXPECT_EQ(RunStateManager::instanceAtQuit, instance);
    // The component died with its scenes and the quit flag is still set, so the result is null.
    // Making a new object here would leave it behind in an engine that has ended.
    EXPECT_EQ(RunStateManager::Instance(), nullptr);
    EXPECT_EQ(Engine().ComponentCount(), 0);
}

class LangProxy : public ComponentSingleton<LangProxy> {};

TEST_F(MonoSingletonTest, AComponentSingletonNeverReturnsAPlacedComponent) {
    RegisterScene("WithPlaced",
                  [](engine::Scene& scene) { scene.CreateGameObject("Placed")->AddComponent<LangProxy>(); });
    LoadScene("WithPlaced");
    // Found by searching the scene, independent of the singleton, so the two pointers can be
    // compared.
    LangProxy* placed = Engine().FindObjectOfType<LangProxy>();
    LangProxy* made = LangProxy::GetSingleton();
    ASSERT_NE(made, nullptr);
    // Unlike MonoSingleton, a component placed in a scene is not adopted: the accessor makes a
    // second object, named after the class.
    EXPECT_NE(made, placed);
    EXPECT_EQ(made->GetGameObject().Name(), "LangProxy");
    EXPECT_EQ(LangProxy::GetSingleton(), made);

    LoadScene("Other");
    EXPECT_EQ(LangProxy::GetSingleton(), made);  // survives scene changes
}

class AwardMgr : public SceneSingleton<AwardMgr> {
public:
    static inline int awakenings = 0;

protected:
    void onAwake() override { ++awakenings; }
};

TEST_F(MonoSingletonTest, ASceneSingletonBelongsToItsScene) {
    AwardMgr::awakenings = 0;
    RegisterScene("Home",
                  [](engine::Scene& scene) { scene.CreateGameObject("Awards")->AddComponent<AwardMgr>(); });
    LoadScene("Empty");
    // Reading does not create anything in this family, so callers must be ready for null whenever
    // the owning scene is not loaded.
    EXPECT_EQ(AwardMgr::INSTANCE(), nullptr);  // nothing has woken yet

    LoadScene("Home");
    AwardMgr* first = AwardMgr::INSTANCE();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AwardMgr::awakenings, 1);

    LoadScene("Other");
    EXPECT_EQ(AwardMgr::INSTANCE(), nullptr);  // gone with its scene

    LoadScene("Home");
    EXPECT_NE(AwardMgr::INSTANCE(), nullptr);
    // One awakening per visit to "Home": the second load built a new component instead of bringing
    // back the first.
    EXPECT_EQ(AwardMgr::awakenings, 2);
}

TEST_F(MonoSingletonTest, ResetAllStartsTheFamiliesAfresh) {
    LoadScene("Empty");
    ASSERT_NE(RunStateManager::Instance(), nullptr);
    // Sets the quit flag, which is what makes Instance() return null on the next line.
    Engine().Shutdown();
    EXPECT_EQ(RunStateManager::Instance(), nullptr);
    // Forgets the quit flag along with the old instances. Without this step the last check would
    // still get null, even with a running engine.
    singleton_registry::ResetAll();
    // The fixture's engine has been shut down, so a new one with its own loaded scene has to hold
    // the object that Instance() creates.
    engine::Engine fresh(std::make_unique<engine::ManualClock>());
    fresh.Scenes().Register("Empty", [](engine::Scene&) {});
    fresh.Scenes().LoadScene("Empty");
    EXPECT_NE(RunStateManager::Instance(), nullptr);
}

}  // namespace
