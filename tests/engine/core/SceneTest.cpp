// Scenes: builders, single-mode loads, survivors, asynchronous loads and the finds.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

// Drives scene loads through a real engine, with builder functions as the scenes and one shared
// journal of lifecycle calls as evidence. Launcher builds two recorded roots; Home builds a small
// tree whose Marker notes what its field held when Awake ran. Loads, frames and finds then show
// when a new scene wakes, when the old one goes and what outlives it. Journals are compared in
// exact order, so tests that look at a load alone clear the journal after their setup.
struct Marker : Behaviour {
    int value = 0;
    int valueSeenInAwake = -1;
    void Awake() override { valueSeenInAwake = value; }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // Registering only stores the builder under its name; it runs when that scene is loaded.
        scenes.Register("Launcher", [this](Scene& scene) {
            GameObject* root = scene.CreateGameObject("Launcher");
            root->AddComponent<Recorder>(&journal, "launcher");
            GameObject* keep = GameObject::Create("Manager");  // goes to the scene being built
            keep->AddComponent<Recorder>(&journal, "manager");
        });
        scenes.Register("Home", [this](Scene& scene) {
            GameObject* root = scene.CreateGameObject("Canvas");
            GameObject* panel = root->CreateChild("Panel");
            auto* marker = panel->CreateChild("Button")->AddComponent<Marker>();
            marker->value = 7;  // a layout loader fills fields before Awake
            // An inactive object for the path finds to look up.
            panel->CreateChild("Hidden")->SetActive(false);
            root->SetTag("MainCanvas");
            root->AddComponent<Recorder>(&journal, "home");
        });
    }

    // Declaration order matters: members die in reverse, so the journal outlives the engine whose
    // recorders hold its address, and scenes can only be bound once engine exists.
    Journal journal;
    std::unique_ptr<Engine> engine = coretest::MakeEngine();
    SceneManager& scenes = engine->Scenes();
};

TEST_F(SceneTest, BuilderObjectsWakeWhenTheSceneActivates) {
    ASSERT_TRUE(scenes.LoadScene("Home"));
    auto* marker = scenes.FindObjectOfType<Marker>();
    ASSERT_NE(marker, nullptr);
    // Had AddComponent woken the marker at once, Awake would have seen the default 0.
    EXPECT_EQ(marker->valueSeenInAwake, 7);
    EXPECT_EQ(scenes.ActiveSceneName(), "Home");
    EXPECT_EQ(journal, (Journal{"home.Awake", "home.OnEnable"}));
}

TEST_F(SceneTest, SingleModeLoadKeepsOnlySurvivingObjects) {
    scenes.LoadScene("Launcher");
    scenes.DontDestroyOnLoad(scenes.FindByPath("Manager"));
    // This frame gets the first Start calls over with, so the cleared journal holds only what the
    // next load causes.
    engine->RunFrame();
    journal.clear();

    scenes.LoadScene("Home");
    // The old scene stops updating at once and is gone at the end of the frame.
    EXPECT_EQ(scenes.FindByPath("Launcher"), nullptr);
    engine->RunFrame();
    // home wakes inside LoadScene, before the frame begins. launcher gets no further Update, and
    // its OnDisable and OnDestroy close the frame.
    EXPECT_EQ(journal, (Journal{"home.Awake", "home.OnEnable", "home.Start", "home.Pause(false)", "manager.Update",
                                "home.Update", "manager.LateUpdate", "home.LateUpdate", "launcher.OnDisable",
                                "launcher.OnDestroy"}))
        << "journal order: updates are in creation order, the manager was made first";
    EXPECT_NE(scenes.FindByPath("Manager"), nullptr);
    EXPECT_NE(scenes.FindByPath("/Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.GetSceneByName("Launcher"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndLogged) {
    coretest::LogCapture log;
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    // The asynchronous form reports failure with a null operation, so callers must check it before
    // touching its fields.
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

// The loader of the launch sequence: hold back activation, wait a frame below 0.9, allow, wait.
TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    scenes.LoadScene("Launcher");
    auto* keeper = scenes.FindByPath("Manager")->GetComponent<Recorder>();
    // The keeper hosts the coroutine across the scene change, so it has to leave the Launcher
    // scene first.
    scenes.DontDestroyOnLoad(&keeper->GetGameObject());
    std::vector<float> progressSeen;
    bool callbackRan = false;
    std::shared_ptr<AsyncOperation> op;
    // A coroutine lambda reaches its captures through the lambda object. It is therefore a named
    // local that outlives the frames below; a temporary would leave the captures dangling.
    auto loader = [&]() -> Task {
        op = scenes.LoadSceneAsync("Home");
        // Must be set before a frame runs, or the load could activate Home before the samples are
        // taken.
        op->allowSceneActivation = false;
        progressSeen.push_back(op->progress);
        if (op->progress < 0.9f) co_await EndOfFrame();
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            progressSeen.push_back(op->progress);
        }
        EXPECT_EQ(scenes.FindByPath("Canvas"), nullptr);  // built but not active
        op->allowSceneActivation = true;
        co_await Until([&] { return op->isDone; });
        callbackRan = true;
    };
    keeper->StartCoroutine(loader());
    // Enough frames for the end-of-frame wait, the three sampled frames and the activation after
    // them.
    for (int i = 0; i < 6; ++i) engine->RunFrame();
    // The first sample comes straight after the call, before any loading; the other three show
    // progress pinned at 0.9 for as long as activation is held back.
    EXPECT_EQ(progressSeen, (std::vector<float>{0.0f, 0.9f, 0.9f, 0.9f}));
    EXPECT_TRUE(callbackRan);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(scenes.FindByPath("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(scenes.FindByPath("Launcher"), nullptr);
    EXPECT_EQ(scenes.ActiveSceneName(), "Home");
}

TEST_F(SceneTest, AsyncActivationDestroysTheOldSceneBeforeTheNewOneWakes) {
    scenes.LoadScene("Launcher");
    engine->RunFrame();
    journal.clear();
    auto op = scenes.LoadSceneAsync("Home");
    engine->RunFrame();
    EXPECT_TRUE(op->isDone);
    // Compares only the end of the journal, so earlier entries from the same frame do not matter;
    // there must be at least six. Unlike the immediate load, the old objects are gone before home
    // wakes.
    const Journal tail(journal.end() - 6, journal.end());
    EXPECT_EQ(tail, (Journal{"launcher.OnDisable", "launcher.OnDestroy", "manager.OnDisable", "manager.OnDestroy",
                             "home.Awake", "home.OnEnable"}))
        << "each old root is destroyed as a unit";
}

TEST_F(SceneTest, FindsCoverLoadedAndPersistentScenes) {
    scenes.LoadScene("Home");
    GameObject* kept = GameObject::Create("Kept");
    auto* keptMarker = kept->AddComponent<Marker>();
    scenes.DontDestroyOnLoad(kept);

    std::vector<Marker*> markers;
    scenes.FindObjectsOfType(markers);
    // One marker is under Canvas in the loaded scene, the other on Kept in the persistent one.
    EXPECT_EQ(markers.size(), 2u);
    EXPECT_EQ(scenes.FindByPath("Canvas/Panel/Hidden")->ActiveSelf(), false);  // paths find inactive ones
    EXPECT_EQ(scenes.FindWithTag("MainCanvas"), scenes.FindByPath("Canvas"));
    EXPECT_EQ(scenes.FindByPath("Kept"), kept);

    // Switching off the root is enough to hide the Button's marker from type finds, though Button
    // itself was never switched off.
    scenes.FindByPath("Canvas")->SetActive(false);
    EXPECT_EQ(scenes.FindObjectOfType<Marker>(), keptMarker);  // types: active objects only
    // Passing true lets inactive objects count, so the marker under Canvas is found ahead of the
    // kept one.
    EXPECT_NE(scenes.FindObjectOfType<Marker>(true), keptMarker);
    EXPECT_EQ(scenes.FindWithTag("MainCanvas"), nullptr);
}

TEST_F(SceneTest, KeepAliveOnAChildKeepsItsWholeHierarchy) {
    scenes.LoadScene("Home");
    // The call names a grandchild, but the root moves: Canvas itself ends up in the persistent
    // scene.
    scenes.DontDestroyOnLoad(scenes.FindByPath("Canvas/Panel/Button"));
    scenes.LoadScene("Launcher");
    engine->RunFrame();
    EXPECT_NE(scenes.FindByPath("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(scenes.FindByPath("Canvas")->GetScene(), &scenes.PersistentScene());
}

TEST_F(SceneTest, AdditiveLoadKeepsThePreviousScene) {
    scenes.LoadScene("Launcher");
    scenes.LoadScene("Home", LoadSceneMode::Additive);
    engine->RunFrame();
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_NE(scenes.FindByPath("Launcher"), nullptr);
    // An additive load leaves the active scene alone; Home takes over only once Launcher is
    // unloaded.
    EXPECT_EQ(scenes.ActiveSceneName(), "Launcher");
    EXPECT_TRUE(scenes.UnloadScene("Launcher"));
    engine->RunFrame();
    EXPECT_EQ(scenes.FindByPath("Launcher"), nullptr);
    EXPECT_EQ(scenes.ActiveSceneName(), "Home");
}

TEST_F(SceneTest, BuilderExceptionKeepsWhatWasBuilt) {
    coretest::LogCapture log;
    scenes.Register("Broken", [](Scene& scene) {
        scene.CreateGameObject("First");
        throw std::runtime_error("layout file missing");
    });
    // The exception is caught and logged, the load still counts as done, and objects made before
    // the throw stay.
    EXPECT_TRUE(scenes.LoadScene("Broken"));
    EXPECT_NE(scenes.FindByPath("First"), nullptr);
    EXPECT_TRUE(log.Contains("layout file missing"));
}

}  // namespace
