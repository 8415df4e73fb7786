/*
 * Exercises the Res loader against a small resource folder written to disk for each test, with a
 * real engine stepped frame by frame. Synchronous loads return at once, while asynchronous ones
 * are queued and answer their callbacks when the test runs frames. Object copies are built from a
 * JSON template, kept per path and tied to the scene they were made in. The fixture captures the
 * engine log, so the order of load messages can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/TempAssets.h"
#include "engine/resources/TextAsset.h"
#include "game/config/Res.h"
#include "game/launch/SingletonRegistry.h"

namespace {

using testing_media::TempAssets;

class ResTest : public ::testing::Test {
protected:
    // Resetting the singletons first makes Res::Instance() start fresh, with no copies cached by
    // an earlier test.
    ResTest() : engine(std::make_unique<engine::ManualClock>()), resources(assets.Root()) {
        singleton_registry::ResetAll();
        // The length is passed explicitly, so the resource is exactly these four bytes; the
        // synchronous load test checks that size.
        assets.Resource("Data/GameConfig.bytes", std::string("\x78\x9c\x01\x02", 4));
        assets.Resource("View/Dialogs/TipView.json",
                        R"({"name": "TipView", "children": [{"name": "Label"}]})");
        // The resources object was constructed before the two files were written, so it has to
        // look at the folder again.
        resources.Refresh();
        engine::Resources::SetCurrent(&resources);
        engine.Scenes().Register("SampleScene", [](engine::Scene&) {});
        engine.Scenes().Register("GameScene", [](engine::Scene&) {});
        engine.Scenes().LoadScene("SampleScene");
        // Installed after the scene load, so that lines holds nothing logged during setup; the
        // async test compares the whole vector.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // The main-thread queue runs what was posted between frames at the second frame.
    void Frames(int count = 2) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    // The log sink captures this and the current resources point at a member, so both are detached
    // before the members are destroyed.
    ~ResTest() override {
        engine::Log::SetSink({});
        engine::Resources::SetCurrent(nullptr);
        singleton_registry::ResetAll();
    }

    // Declared before resources, because the constructor passes assets.Root() to it and members
    // are initialized in declaration order.
    TempAssets assets;
    engine::Engine engine;
    engine::Resources resources;
    std::vector<std::string> lines;
};

TEST_F(ResTest, LoadsAtOnceByPathAndGivesNullForAMissingResource) {
    Res* res = Res::Instance();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->GetGameObject().Name(), "Res");
    auto config = res->Load<engine::TextAsset>("Data/GameConfig", LoadType::TXT_BYTES, Res::GROUP_DATA);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Bytes().size(), 4u);
    EXPECT_EQ(res->Load<engine::TextAsset>("Data/Nothing", LoadType::TXT_BYTES), nullptr);
    EXPECT_EQ(res->Load<engine::AudioClip>("Data/GameConfig", LoadType::AUDIO_AUTO), nullptr);  // not a clip
}

TEST_F(ResTest, LoadAsyncAnswersOnALaterFrameWithTheLoggedLines) {
    std::vector<engine::TextAssetPtr> got;
    bool missingAnswered = false;
    Res::Instance()->LoadAsync<engine::TextAsset>("Data/GameConfig", LoadType::TXT_BYTES,
                                                  [&](engine::TextAssetPtr asset) { got.push_back(asset); });
    Res::Instance()->LoadAsync<engine::TextAsset>("Data/Lang", LoadType::TXT_BYTES,
                                                  [&](engine::TextAssetPtr asset) {
                                                      missingAnswered = true;
                                                      EXPECT_EQ(asset, nullptr);
                                                  });
    EXPECT_TRUE(got.empty());
    // The start lines are logged inside the calls themselves, before a frame has run.
    EXPECT_EQ(lines, (std::vector<std::string>{"Load Start:Data/GameConfig", "Load Start:Data/Lang"}));
    Frames();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->Name(), "GameConfig");
    EXPECT_TRUE(missingAnswered);
    // Answers keep the request order, each success line directly followed by its callback line. A
    // missing resource is also logged as "Load Success"; the null in its callback line is what
    // tells the two apart.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Load Start:Data/GameConfig", "Load Start:Data/Lang", "Load Success:Data/GameConfig",
                  "Load CallBack:GameConfig (TextAsset)", "Load Success:Data/Lang", "Load CallBack:null"}));
}

TEST_F(ResTest, GetObjectCopyAsyncHandsOutOneInactiveCopyPerPath) {
    Res* res = Res::Instance();
    std::vector<engine::GameObject*> got;
    auto collect = [&](engine::GameObject* copy) { got.push_back(copy); };
    // Two requests before the first load finishes share its copy.
    res->GetObjectCopyAsync("View/Dialogs/TipView", LoadType::OBJECT_TEMPLATE, collect);
    res->GetObjectCopyAsync("View/Dialogs/TipView", LoadType::OBJECT_TEMPLATE, collect);
    EXPECT_TRUE(got.empty());
    Frames();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    // Both callbacks receive the same pointer, so the second request made no copy of its own.
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->Name(), "TipView");
    EXPECT_FALSE(got[0]->ActiveSelf());
    EXPECT_NE(got[0]->Find("Label"), nullptr);
    // A cached path answers at once with the same object.
    res->GetObjectCopyAsync("View/Dialogs/TipView", LoadType::OBJECT_TEMPLATE, collect);
    res->GetObjectCopyAsync("View/Dialogs/TipView", LoadType::OBJECT_TEMPLATE, collect);
    // No frame ran since the count was 2, so both new answers came from within the calls.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(got[3], got[0]);
    // A missing template answers null and caches nothing.
    res->GetObjectCopyAsync("View/Missing", LoadType::OBJECT_TEMPLATE, collect);
    Frames();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[4], nullptr);
    EXPECT_EQ(res->CachedCopy("View/Missing"), nullptr);
}

TEST_F(ResTest, ACopyDestroyedWithItsSceneIsMadeAgain) {
    Res* res = Res::Instance();
    engine::GameObject* first = nullptr;
    res->GetObjectCopyAsync("View/Dialogs/TipView", LoadType::OBJECT_TEMPLATE,
                            [&](engine::GameObject* c) { first = c; });
    Frames();
    ASSERT_NE(first, nullptr);
    engine.Scenes().LoadScene("GameScene");
    Frames();
    // The cache must report null here instead of handing out a pointer to the object that went
    // away with SampleScene.
    EXPECT_EQ(res->CachedCopy("View/Dialogs/TipView"), nullptr);
    EXPECT_EQ(Res::Instance(), res);  // the loader itself survives the scene change
    engine::GameObject* second = nullptr;
    res->GetObjectCopyAsync("View/Dialogs/TipView", LoadType::OBJECT_TEMPLATE,
                            [&](engine::GameObject* c) { second = c; });
    Frames();
    ASSERT_NE(second, nullptr);
    // The replacement belongs to the scene active now, GameScene, not to the one where the path
    // was first requested.
    EXPECT_EQ(second->GetScene(), engine.Scenes().GetActiveScene());
}

}  // namespace
