// The order of component hooks over creation, frames, pause, destroy and quit.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // before the engine: its shutdown still writes here
    std::unique_ptr<Engine> engine = coretest::MakeEngine();
};

// Start and the first Pause(false) belong to a component's first frame; the second frame brings
// only Update and LateUpdate.
TEST_F(LifecycleTest, FirstFramesRunHooksInOrder) {
    GameObject* go = GameObject::Create("Player");
    go->AddComponent<Recorder>(&journal, "A");
    // AddComponent on an active object wakes at once.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));

    engine->RunFrame();
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Pause(false)", "A.Update", "A.LateUpdate",
                                "A.Update", "A.LateUpdate"}));
}

// Order follows the adding of components, not the creation of their objects: b's recorder is added
// first and leads each phase. A phase reaches both components before the next one begins.
TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndPauseFalseComesOnce) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>(&journal, "b");
    a->AddComponent<Recorder>(&journal, "a");
    journal.clear();
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"b.Start", "a.Start", "b.Pause(false)", "a.Pause(false)", "b.Update", "a.Update",
                                "b.LateUpdate", "a.LateUpdate"}));
    journal.clear();
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

// A component added during Update wakes at once but starts (and updates) from the next frame.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Journal* journal;
        // Keeps the spawner from adding another child in the second frame.
        bool done = false;
        explicit Spawner(Journal* j) : journal(j) {}
        void Update() override {
            if (done) return;
            done = true;
            GetGameObject().AddComponent<Recorder>(journal, "child");
            journal->push_back("spawned");
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>(&journal);
    engine->RunFrame();
    // The child wakes inside AddComponent, hence before "spawned", and gets no LateUpdate in this
    // frame because it has not started.
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable", "spawned"}));
    journal.clear();
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"child.Start", "child.Pause(false)", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    GameObject* go = GameObject::Create("Hidden");
    // Must come before AddComponent, which on an active object would call Awake at once.
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal, "A");
    engine->RunFrame();
    EXPECT_TRUE(journal.empty());

    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    // Switched off and on with no frame between: OnDisable and OnEnable come each time, Awake is
    // not repeated, and the pending Start still runs just once.
    go->SetActive(false);
    go->SetActive(true);
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Pause(false)",
                                "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButDoesNotStartUntilEnabled) {
    GameObject* go = GameObject::Create("G");
    auto* r = go->AddComponent<Recorder>(&journal, "A");
    // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable and
    // holds back only Start and what follows it.
    r->SetEnabled(false);
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    journal.clear();
    r->SetEnabled(true);
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Pause(false)", "A.Update", "A.LateUpdate"}));
}

// The child's recorder is added before the parent's, so the child leads in the start and update
// phases. Teardown goes by the tree instead, parent first, and each of its two passes covers the
// whole tree before the next.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    struct SelfDestroyer : Behaviour {
        Journal* journal;
        explicit SelfDestroyer(Journal* j) : journal(j) {}
        void Update() override {
            // Only marks the object, so this method may go on using its own members until it
            // returns.
            engine::Destroy(&GetGameObject());
            journal->push_back("still running after Destroy");
        }
    };
    GameObject* go = GameObject::Create("Doomed");
    go->CreateChild("Child")->AddComponent<Recorder>(&journal, "child");
    go->AddComponent<Recorder>(&journal, "own");
    go->AddComponent<SelfDestroyer>(&journal);
    // Handles rather than raw pointers, because the objects are gone after the frame and only a
    // Ref can still be asked about them.
    Ref<GameObject> ref(go);
    Ref<Recorder> childRecorder(ref->Find("Child")->GetComponent<Recorder>());
    engine->RunFrame();  // starts; the destroyer marks the tree in its Update

    // Marked objects skip LateUpdate; at the end of the frame the whole tree gets OnDisable
    // (parents first), then OnDestroy, and only then the memory goes.
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable", "own.Awake", "own.OnEnable", "child.Start",
                                "own.Start", "child.Pause(false)", "own.Pause(false)", "child.Update",
                                "own.Update", "still running after Destroy", "own.OnDisable", "child.OnDisable",
                                "own.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(childRecorder == nullptr);
    EXPECT_EQ(engine->Scenes().FindByPath("Doomed"), nullptr);
}


// A handle answers two questions: comparison with null tells whether the object still exists,
// while IsAlive also turns false once it is marked for destruction. Between Destroy and the end of
// the frame the two differ.
TEST_F(LifecycleTest, HandlesStayUntilTheFlushThenReadEmpty) {
    GameObject* go = GameObject::Create("G");
    auto* r = go->AddComponent<Recorder>(&journal, "A");
    Ref<Recorder> ref(r);
    Ref<Component> base = ref;  // converts like a pointer
    engine::Destroy(go);
    EXPECT_TRUE(ref != nullptr);  // still there until the end of the frame
    EXPECT_FALSE(ref.IsAlive());  // but marked
    EXPECT_EQ(GameObject::Create("Other")->GetComponent<Recorder>(), nullptr);
    engine->RunFrame();
    EXPECT_TRUE(ref == nullptr);
    // The handle converted to the base type is emptied along with the one it was made from.
    EXPECT_TRUE(base == nullptr);
    EXPECT_FALSE(ref);
    // A new object may reuse the slot; the old handle must not see it.
    GameObject* fresh = GameObject::Create("Fresh");
    // Adds a component of the same type, so that a handle going by type and slot alone would
    // wrongly find it.
    fresh->AddComponent<Recorder>(&journal, "B");
    EXPECT_TRUE(ref == nullptr);
}

// Destroying a component leaves its object and neighbours in place. A is marked between frames, so
// it misses the next Update and LateUpdate and gets only OnDisable and OnDestroy, after B's hooks.
TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("G");
    auto* a = go->AddComponent<Recorder>(&journal, "A");
    go->AddComponent<Recorder>(&journal, "B");
    engine->RunFrame();
    journal.clear();
    engine::Destroy(a);
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"B.Update", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(go->Components().size(), 1u);
    EXPECT_EQ(engine->ComponentCount(), 1);
}

// The delay runs on scaled time. At 1/60 s a frame, 29 frames give about 0.483 s, short of 0.5 s,
// and the 30th reaches it.
TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
    GameObject* go = GameObject::Create("G");
    go->AddComponent<Recorder>(&journal, "A");
    Ref<GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    for (int i = 0; i < 29; ++i) engine->RunFrame();
    EXPECT_TRUE(ref.IsAlive());
    engine->RunFrame();
    EXPECT_TRUE(ref == nullptr);
}

// Hooks come in pairs: with no Awake or OnEnable there is no OnDestroy or OnDisable either, so the
// journal stays empty.
TEST_F(LifecycleTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("G");
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal, "A");
    engine::Destroy(go);
    engine->RunFrame();
    EXPECT_TRUE(journal.empty());
}

// The throwing component is added first, so its exceptions come ahead of the good one's hooks in
// the same phase. Each is caught around the single hook, and a failed Start does not keep Update
// from being called.
TEST_F(LifecycleTest, ExceptionsInHooksAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom in update"); }
        void Start() override { throw std::runtime_error("boom in start"); }
    };
    coretest::LogCapture log;
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>(&journal, "good");
    engine->RunFrame();
    engine->RunFrame();
    EXPECT_EQ(journal, (Journal{"good.Awake", "good.OnEnable", "good.Start", "good.Pause(false)", "good.Update",
                                "good.LateUpdate", "good.Update", "good.LateUpdate"}));
    EXPECT_TRUE(log.Contains("boom in start"));
    EXPECT_TRUE(log.Contains("Exception in Update"));
    // The log names the object in quotes, so a message can be traced to its source.
    EXPECT_TRUE(log.Contains("\"Bad\""));
}

TEST_F(LifecycleTest, PauseGoesToEveryLiveComponentOnce) {
    GameObject* active = GameObject::Create("On");
    active->AddComponent<Recorder>(&journal, "on");
    GameObject* inactive = GameObject::Create("Off");
    inactive->AddComponent<Recorder>(&journal, "off");
    inactive->SetActive(false);
    // Lets the first Pause(false) go out, so that the journal cleared next shows only the explicit
    // changes.
    engine->RunFrame();
    journal.clear();
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(true);  // no change, no second delivery
    engine->SetApplicationPaused(false);
    // The component on the inactive object hears of neither change.
    EXPECT_EQ(journal, (Journal{"on.Pause(true)", "on.Pause(false)"}));
}

// Quit reaches both components, in the order they were added, before anything is torn down. Then
// the scene's own objects go, and those kept by DontDestroyOnLoad go last, so they can outlast the
// scene's objects.
TEST_F(LifecycleTest, ShutdownDeliversQuitThenDestroysEverything) {
    GameObject* keep = GameObject::Create("Keep");
    keep->AddComponent<Recorder>(&journal, "keep");
    engine->Scenes().DontDestroyOnLoad(keep);
    GameObject::Create("Plain")->AddComponent<Recorder>(&journal, "plain");
    engine->RunFrame();
    journal.clear();
    engine->RequestQuit();
    EXPECT_TRUE(engine->QuitRequested());
    // Called here rather than left to the fixture, so that the journal and the component count can
    // be checked afterwards.
    engine->Shutdown();
    EXPECT_EQ(journal, (Journal{"keep.Quit", "plain.Quit", "plain.OnDisable", "plain.OnDestroy", "keep.OnDisable",
                                "keep.OnDestroy"}));
    EXPECT_EQ(engine->ComponentCount(), 0);
}

TEST_F(LifecycleTest, HierarchyQueriesAndReparenting) {
    struct Marker : Behaviour {};
    GameObject* root = GameObject::Create("Root");
    GameObject* a = root->CreateChild("A");
    GameObject* b = root->CreateChild("B");
    GameObject* leaf = a->CreateChild("Leaf");
    auto* marker = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->Find("A/Leaf"), leaf);
    // Empty parts of a path, from a doubled or trailing slash, are skipped.
    EXPECT_EQ(root->Find("A//Leaf/"), leaf);
    EXPECT_EQ(root->Find("B/Leaf"), nullptr);
    EXPECT_EQ(leaf->Path(), "Root/A/Leaf");
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
    // The search upward begins with the object itself: the marker sits on the leaf, not on a
    // parent.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), marker);

    // A refused move returns false and changes nothing: the leaf can still be moved under B next.
    EXPECT_FALSE(root->SetParent(leaf));  // would make a cycle
    ASSERT_TRUE(leaf->SetParent(b));
    EXPECT_EQ(root->Find("B/Leaf"), leaf);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);

    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);  // it lives under B now
    b->SetActive(false);
    // By default the search passes over inactive objects, even when only a parent is switched off;
    // passing true includes them.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // An object's own flag is kept apart from the state it takes from its parents, so switching B
    // back on would need no change to the leaf.
    EXPECT_TRUE(leaf->ActiveSelf());
}

// Reparenting alone can change whether an object is active in the hierarchy, so SetParent calls
// OnDisable or OnEnable before it returns, with no frame run. Awake is not repeated on the way
// back.
TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("G");
    go->AddComponent<Recorder>(&journal, "A");
    journal.clear();
    go->SetParent(hidden);
    EXPECT_EQ(journal, (Journal{"A.OnDisable"}));
    go->SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnEnable"}));
}

}  // namespace
