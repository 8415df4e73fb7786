// The Android side of the ad bridge against a recording JNI double: the plug-in classes it makes,
// the static method each command calls (at the next frame) and the queries answered at once.
// The desktop library leaves game/ads/android/ out, so its source is compiled here to keep it
// building.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/android/AndroidWrapper.cpp"  // NOLINT(bugprone-suspicious-include)
#include "game/support/EngineFixture.h"

namespace {

// Renders arguments with their type visible, so a test can tell the text "960" from the number,
// which becomes int 960. The arguments n, 960 and 540 give "n",int 960,int 540.
std::string Describe(std::span<const JavaArg> args) {
    std::string text;
    for (const JavaArg& arg : args) {
        // The comma depends on the text so far, not on the index. An empty string argument still
        // adds its two quotes, so the separator after it is not lost.
        if (!text.empty()) text += ",";
        // get_if gives null unless the variant holds that type, so at most one of these three
        // lines adds text for an argument.
        if (const auto* s = std::get_if<std::string>(&arg)) text += "\"" + *s + "\"";
        if (const auto* i = std::get_if<std::int32_t>(&arg)) text += "int " + std::to_string(*i);
        if (const auto* b = std::get_if<bool>(&arg)) text += *b ? "true" : "false";
    }
    return text;
}

// Stands in for the Java side. Both kinds of static call go into one list, so tests can check
// their order as well as their content.
class RecordingJni : public IJavaBridge {
public:
    std::vector<std::string> objects;
    std::vector<std::string> calls;
    // Given to every boolean query, whatever its class, method or unit; a test changes it between
    // queries.
    bool answer = true;

    // Reports success for each class, so the wrapper's constructor sees every plug-in object as
    // made.
    bool NewObject(const std::string& className) override {
        objects.push_back(className);
        return true;
    }
    void CallStatic(const std::string& className, const std::string& method,
                    std::span<const JavaArg> args) override {
        calls.push_back(className + "." + method + "(" + Describe(args) + ")");
    }
    bool CallStaticBoolean(const std::string& className, const std::string& method,
                           std::span<const JavaArg> args) override {
        // The suffix separates a query from a command in the shared list.
        calls.push_back(className + "." + method + "(" + Describe(args) + ") -> boolean");
        return answer;
    }
};

class AndroidWrapperTest : public EngineFixture {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine().RunFrame();
    }
    // A fixture member outlives the wrapper that each test body creates, and the wrapper calls
    // into it until the body ends.
    RecordingJni jni;
};

TEST_F(AndroidWrapperTest, MakesOneObjectOfEachPluginClass) {
    AndroidWrapper wrapper(jni);
    // Constructing the wrapper is enough to make the objects; no Init call is needed. The
    // comparison fixes their order and allows no duplicates.
    EXPECT_EQ(jni.objects, (std::vector<std::string>{
                               "com.corvex.utils.mopub.AdManager", "com.corvex.utils.mopub.InterstitialAD",
                               "com.corvex.utils.mopub.RewardVideoAD", "com.corvex.utils.mopub.BannerAD",
                               "com.corvex.utils.mopub.NativeCardAd", "com.corvex.utils.mopub.NativeBannerAd",
                               "com.corvex.utils.mopub.NativeVideoAd"}));
}

TEST_F(AndroidWrapperTest, CommandsRunAtTheNextFrameAsStaticCalls) {
    AndroidWrapper wrapper(jni);
    bool ranInsideFrame = false;
    // The commands are issued from inside a running frame. The flag starts false and turns true
    // only if this callback ran and the list was still empty after the last command, so a callback
    // that never ran fails the test as well.
    Engine().GetScheduler().RunNextFrame([&] {
        // The coordinates include exact halves to exercise the rounding to even: 10.5 becomes 10
        // and 250.5 becomes 250, while 20.4 simply rounds down to 20.
        const AdRect rect{10.5f, 20.4f, 300.0f, 250.5f};
        wrapper.Init("key|id");
        wrapper.ShowSplashAD("s");
        wrapper.LoadInterstitial("i");
        wrapper.ShowInterstitial("i");
        wrapper.LoadRewardVideo("r");
        wrapper.ShowRewardVideo("r");
        wrapper.LoadBanner("b");
        wrapper.ShowBanner("b", rect);
        wrapper.HideBanner("b");
        wrapper.LoadNativeCard("n", 960, 540);
        wrapper.ShowNativeCard("n", rect);
        wrapper.HideNativeCard("n");
        ranInsideFrame = jni.calls.empty();
    });
    // One frame runs the callback and a later one the commands it queued. The callback captures
    // locals by reference, so it has to run before the body ends.
    Frames(3);
    EXPECT_TRUE(ranInsideFrame) << "nothing reaches the plug-in inside the command";
    // The outer quotes are those Describe puts around a string argument; the JSON inside is not
    // escaped.
    const std::string rectJson = R"("{"posX":"10","posY":"20","sizeX":"300","sizeY":"250"}")";
    // The calls must come out in the order the commands were given. Hiding differs by format: a
    // banner is hidden through its own class, a native card through AdManager.
    EXPECT_EQ(jni.calls, (std::vector<std::string>{
                             R"(com.corvex.utils.mopub.AdManager.Init("key|id"))",
                             R"(com.corvex.utils.mopub.AdManager.ShowSplashAD("s"))",
                             R"(com.corvex.utils.mopub.InterstitialAD.Load("i"))",
                             R"(com.corvex.utils.mopub.InterstitialAD.Show("i"))",
                             R"(com.corvex.utils.mopub.RewardVideoAD.Load("r"))",
                             R"(com.corvex.utils.mopub.RewardVideoAD.Show("r"))",
                             R"(com.corvex.utils.mopub.BannerAD.Load("b"))",
                             R"(com.corvex.utils.mopub.BannerAD.Show("b",)" + rectJson + ")",
                             R"(com.corvex.utils.mopub.BannerAD.Hide("b"))",
                             R"(com.corvex.utils.mopub.NativeCardAd.Load("n",int 960,int 540))",
                             R"(com.corvex.utils.mopub.NativeCardAd.Show("n",)" + rectJson + ")",
                             R"(com.corvex.utils.mopub.AdManager.HideNativeCard("n"))",
                         }));
}

TEST_F(AndroidWrapperTest, QueriesAnswerAtOnceSoALoadInTheSameFrameIsNotSeen) {
    AndroidWrapper wrapper(jni);
    jni.answer = false;
    // No frame runs in this test, so this load stays queued. The query below reaches Java first
    // and is the only call recorded, which means a caller cannot load and then see the result
    // within the same frame.
    wrapper.LoadRewardVideo("r");
    EXPECT_FALSE(wrapper.IsRewardVideoLoaded("r"));
    EXPECT_EQ(jni.calls,
              std::vector<std::string>{R"(com.corvex.utils.mopub.RewardVideoAD.IsLoaded("r") -> boolean)"});
    // With the answer switched, the other three formats must pass the Java result through
    // unchanged.
    jni.answer = true;
    EXPECT_TRUE(wrapper.IsInterstitialLoaded("i"));
    EXPECT_TRUE(wrapper.IsBannerLoaded("b"));
    EXPECT_TRUE(wrapper.IsNativeCardLoaded("n"));
    EXPECT_EQ(jni.calls.back(), R"(com.corvex.utils.mopub.NativeCardAd.IsLoaded("n") -> boolean)");
}

}  // namespace
