/*
 * Loads assets of several kinds through Resources from a temporary folder, and checks what callers
 * get back: shared pointers from a cache, null for a missing or broken asset, and completion on a
 * later frame for asynchronous loads. Each test writes its files first and only then builds
 * Resources over that folder. The fixture routes the log into a list, so tests can tell a quiet
 * miss from a reported error. Asynchronous loads advance only while the test runs engine frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TempAssets.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"

namespace {

using namespace engine;
using testing_media::TempAssets;

class ResourcesTest : public ::testing::Test {
protected:
    // The sink captures this fixture, so it must not remain installed once the fixture is gone.
    ResourcesTest() : engine(std::make_unique<ManualClock>()) {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) errors.emplace_back(line);
        });
    }
    // Runs before the members are destroyed, so no later log line can reach the list after its
    // end.
    ~ResourcesTest() override { Log::SetSink({}); }

    TempAssets assets;
    Engine engine;
    // Holds warnings and anything more severe, in the order they were logged.
    std::vector<std::string> errors;
};

TEST_F(ResourcesTest, LoadsEveryKindOfAssetByPathAndSharesIt) {
    assets.Resource("Data/MusicTaskData.csv", "id,name\n1,星河夜航\n");
    assets.CopyResource("Sound/right.mp3", testing_media::MakeTone("right.mp3", 0.5));
    assets.Resource("View/Cell.json", R"({"name": "Cell"})");
    assets.Resource("Anim/Button.controller",
                    R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})");
    assets.Resource(
        "UI/dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"><rect width="24" height="16" fill="red"/></svg>)");
    SurfacePtr pixels = MakeRgbaSurface(8, 4);
    ASSERT_TRUE(SavePng(pixels.get(), (assets.Root() / "Resources" / "UI" / "bar.png").string()));
    // Built after all the files are written, so that they are there to be found.
    Resources resources(assets.Root());

    auto table = resources.Load<TextAsset>("Data/MusicTaskData");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Text(), "id,name\n1,星河夜航\n");
    EXPECT_EQ(table->Name(), "MusicTaskData");
    // The pointers themselves are compared: a second load must return the same object, not an
    // equal copy.
    EXPECT_EQ(resources.Load<TextAsset>("Data/MusicTaskData"), table);  // cached

    auto clip = resources.Load<AudioClip>("Sound/right");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "right");
    // The tolerance leaves room for the padding that MP3 coding adds around the half-second tone.
    EXPECT_NEAR(clip->Length(), 0.5f, 0.03f);

    auto cell = resources.Load<Template>("View/Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->SourceName(), "View/Cell.json");
    auto controller = resources.Load<AnimatorController>("Anim/Button");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->LayerIndex("Base Layer"), 0);

    auto bar = resources.Load<Sprite>("UI/bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Width(), 8);
    auto dot = resources.Load<Sprite>("UI/dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Width(), 24);
    EXPECT_EQ(dot->Height(), 16);
    EXPECT_TRUE(errors.empty());

    // A resource nobody holds any more is dropped by UnloadUnusedAssets; held ones stay shared.
    const TextAsset* before = table.get();
    // The table is still held by this test, so it has to survive. The reload below compares
    // addresses to prove that it was not read again.
    resources.UnloadUnusedAssets();
    EXPECT_EQ(resources.Load<TextAsset>("Data/MusicTaskData").get(), before);

    // One picture is dropped on its own once nobody shows it any more.
    EXPECT_FALSE(resources.UnloadIfUnused<Sprite>("UI/bar"));  // still held
    // Releases the last pointer outside the cache; until then the sprite counts as in use and the
    // unload returns false.
    bar.reset();
    EXPECT_TRUE(resources.UnloadIfUnused<Sprite>("UI/bar"));
    EXPECT_FALSE(resources.UnloadIfUnused<Sprite>("UI/bar"));  // already gone
    EXPECT_NE(resources.Load<Sprite>("UI/bar"), nullptr);      // and loads again
}

TEST_F(ResourcesTest, AMissingResourceIsNullQuietlyAndABrokenOneIsLogged) {
    assets.Resource("Sound/broken.mp3", "<html>not audio</html>");
    assets.Resource("View/Broken.json", R"({"name": "X", "components": [{"component": "NoSuchType"}]})");
    Resources resources(assets.Root());
    EXPECT_EQ(resources.Load<AudioClip>("Sound/none"), nullptr);
    // A missing file is an ordinary answer and logs nothing, while the broken ones below return
    // the same null but add one line each.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(resources.Load<AudioClip>("Sound/broken"), nullptr);
    EXPECT_EQ(resources.Load<Template>("View/Broken"), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Sound/broken.mp3"), std::string::npos) << errors[0];
    // The message leads from the resource path through the file and the object's name to the
    // faulty component, so the exact text is part of what is checked.
    EXPECT_EQ(errors[1],
              "resource 'View/Broken': View/Broken.json: X: components[0].component: unknown component type "
              "'NoSuchType'");
    // Find looks up like Load but returns the reason with the failure instead of a bare null.
    auto found = resources.Find<AudioClip>("Sound/none");
    ASSERT_FALSE(found);
    EXPECT_EQ(found.ErrorMessage(), "no audio clip resource 'Sound/none'");
}

TEST_F(ResourcesTest, AsynchronousLoadsCompleteOnALaterFrame) {
    assets.Resource("Data/Lang.bytes", "packed");
    Resources resources(assets.Root());
    TextAssetPtr got;
    bool missingDone = false;
    auto done = resources.LoadAsync<TextAsset>("Data/Lang", [&](TextAssetPtr asset) { got = asset; });
    // The callback also runs for a missing asset, with null, so a caller waiting for it is not
    // left hanging.
    resources.LoadAsync<TextAsset>("Data/None", [&](TextAssetPtr asset) { missingDone = asset == nullptr; });
    // Even a file that is present does not complete inside the call, so callers can finish their
    // own set-up before the callback runs.
    EXPECT_FALSE(done.IsCompleted());
    int frames = 0;
    // The limit of five frames turns a load that never completes into a failure instead of an
    // endless loop.
    while (!done.IsCompleted() && frames < 5) {
        engine.RunFrame();
        ++frames;
    }
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_GE(frames, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Text(), "packed");
    EXPECT_TRUE(missingDone);
}

TEST_F(ResourcesTest, ACoroutineCanAwaitALoad) {
    assets.Resource("Data/keyConfig.txt", "{}");
    Resources resources(assets.Root());
    engine.Scenes().Register("Main", [](Scene&) {});
    engine.Scenes().LoadScene("Main");
    TextAssetPtr got;
    auto* owner = GameObject::Create("Loader")->AddComponent<Behaviour>();
    // The lambda takes parameters instead of captures because it is a temporary: it is gone after
    // this statement, while the coroutine lives on with its own copies of the references. Both
    // objects they refer to outlive the loop below.
    owner->StartCoroutine([](Resources& r, TextAssetPtr& out) -> Task {
        out = co_await r.LoadAsync<TextAsset>("Data/keyConfig");
    }(resources, got));
    for (int i = 0; i < 5 && !got; ++i)
        engine.RunFrame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Text(), "{}");
}

TEST_F(ResourcesTest, StreamingAssetsAreReadAsBytes) {
    assets.Streaming("textCfg.txt", "广告");
    Resources resources(assets.Root());
    auto bytes = resources.ReadStreamingAsset("textCfg.txt");
    ASSERT_TRUE(bytes);
    // The Chinese text has several bytes per character, so equality shows that the bytes come back
    // unchanged.
    EXPECT_EQ(std::string(bytes.Value().begin(), bytes.Value().end()), "广告");
    // A path that leaves the streaming folder is refused here as well.
    EXPECT_FALSE(resources.ReadStreamingAsset("../Resources/x"));
}

}  // namespace
