/*
 * Tests the audio source against engine time instead of real playback. A recording back-end turns
 * the calls it receives into text, while a manual clock moves the engine on by 0.1 s a frame, so
 * the tests can check both the state the source reports and the exact commands it sent. The clips
 * are silent, since only their length matters. Commands pass from the source through the audio
 * system to the recorder, which the system owns and the fixture watches through a plain pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

using namespace engine;

// Records what the source asks of the back-end.
class RecordingOutput final : public AudioOutput {
public:
    std::vector<std::string> calls;
    VoiceId Start(const AudioClipPtr& clip, float offset, float volume, bool loop) override {
        calls.push_back("start " + clip->Name() + " at " + Format(offset) + " vol " + Format(volume) +
                        (loop ? " loop" : ""));
        // Ids count up from 1, so the first voice of a test appears as "1" in the expected calls.
        return ++_next;
    }
    void Pause(VoiceId v) override { calls.push_back("pause " + std::to_string(v)); }
    void Resume(VoiceId v) override { calls.push_back("resume " + std::to_string(v)); }
    void Stop(VoiceId v) override { calls.push_back("stop " + std::to_string(v)); }
    void SetVolume(VoiceId v, float volume) override {
        calls.push_back("volume " + std::to_string(v) + " " + Format(volume));
    }
    void Update() override {}
    bool HasDevice() const override { return false; }

private:
    // Two fixed decimals keep float noise out of the recorded text, so calls can be compared as
    // strings.
    static std::string Format(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", v);
        return text;
    }
    VoiceId _next = 0;
};

// The low rate keeps the buffers small: 1.5 s at 1000 Hz is 1500 samples. One channel means one
// value per sample.
AudioClipPtr Silence(const std::string& name, float seconds, int rate = 1000) {
    return std::make_shared<AudioClip>(name, rate, 1,
                                       std::vector<int16_t>(static_cast<size_t>(seconds * rate)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : engine(std::make_unique<ManualClock>(0.1)) {
        auto out = std::make_unique<RecordingOutput>();
        // The pointer must be taken before the move, which leaves out empty. It is valid only as
        // long as audio lives.
        output = out.get();
        audio = std::make_unique<AudioSystem>(engine, std::move(out));
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().LoadScene("Main");
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        engine.RunFrame();
    }
    // Advances `seconds` of engine time in 0.1 s frames.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i)
            engine.RunFrame();
    }

    Engine engine;
    RecordingOutput* output = nullptr;
    // Declared after engine and so destroyed before it, because the system is constructed on that
    // engine.
    std::unique_ptr<AudioSystem> audio;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ANonLoopingClipPlaysForExactlyItsLengthOfEngineTime) {
    source->SetClip(Silence("right", 1.5f));
    source->Play();
    // Frame 14 is 1.4 s into the 1.5 s clip and must still play; frame 15 ends it and puts the
    // position back to 0.
    for (int frame = 1; frame <= 14; ++frame) {
        engine.RunFrame();
        EXPECT_TRUE(source->IsPlaying()) << "after " << frame * 0.1 << " s";
    }
    engine.RunFrame();  // 1.5 s
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

// With the time scale at 0 the clip still ends after 1 s, so sounds must follow unscaled time.
TEST_F(AudioSourceTest, TheTimeScaleDoesNotSlowSounds) {
    engine.GetTime().SetTimeScale(0.0f);
    source->SetClip(Silence("right", 1.0f));
    source->Play();
    Run(1.0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    source->SetClip(Silence("song", 1.5f));
    source->Play();
    Run(0.5);
    source->Pause();
    Run(3.0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // 0.5 s before the pause and 0.9 s after it make 1.4 s; the 3 s spent paused do not count. The
    // last 0.1 s reaches the end.
    Run(0.9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 1.4f, 1e-4);
    Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
    // The same voice is resumed instead of a new one started, and the end of the clip sends an
    // explicit stop.
    EXPECT_EQ(output->calls,
              (std::vector<std::string>{"start song at 0.00 vol 1.00", "pause 1", "resume 1", "stop 1"}));
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndItsTimeWraps) {
    source->SetClip(Silence("bgm", 1.0f));
    source->SetLoop(true);
    source->Play();
    Run(2.5);
    EXPECT_TRUE(source->IsPlaying());
    // 2.5 s into a 1 s loop is 0.5 s into the third pass.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
    // Switching looping off mid-play restarts the voice where the clip is, and it then ends.
    source->SetLoop(false);
    EXPECT_EQ(output->calls.back(), "start bgm at 0.50 vol 1.00");
    Run(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndCountAsPlaying) {
    source->SetVolume(0.8f);
    source->PlayOneShot(Silence("button", 0.3f), 0.5f);
    // The source's volume and the one-shot's are multiplied: 0.8 * 0.5 = 0.40.
    EXPECT_EQ(output->calls.back(), "start button at 0.00 vol 0.40");
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2);
    source->Pause();
    Run(1.0);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    // The pause must hold the one-shot too: after 0.2 s and 0.1 s of play it still counts as
    // playing, and one frame later it is over.
    Run(0.1);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SeekingWhilePausedStartsFromTheNewPositionOnUnPause) {
    source->SetClip(Silence("song", 2.0f));
    source->Play();
    Run(0.5);
    source->Pause();
    source->SetTime(1.25f);
    source->UnPause();
    // After a seek the paused voice is at the wrong place, so a new start is expected here instead
    // of a resume. From 1.25 s there is 0.75 s left: 0.7 s still plays, 0.8 s is past the end.
    EXPECT_EQ(output->calls.back(), "start song at 1.25 vol 1.00");
    Run(0.7);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesTheOutputButKeepsTheState) {
    source->SetClip(Silence("song", 1.0f));
    source->SetVolume(0.6f);
    source->Play();
    source->SetMute(true);
    // Muting sets the voice's volume to 0 and leaves it running, so the position keeps moving and
    // Volume() still returns the chosen 0.6.
    EXPECT_EQ(output->calls.back(), "volume 1 0.00");
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsVoices) {
    source->SetClip(Silence("song", 5.0f));
    source->Play();
    Destroy(&source->GetGameObject());
    // The result is read from output after this frame; source belongs to the destroyed object and
    // must not be used any more.
    engine.RunFrame();
    EXPECT_EQ(output->calls.back(), "stop 1");
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledFromALayout) {
    auto* other = GameObject::Create("Music");
    // The object is made inactive before the component is added, so the clip and playOnAwake are
    // in place by the time it is first enabled.
    other->SetActive(false);
    auto* music = other->AddComponent<AudioSource>();
    music->SetClip(Silence("bgm", 1.0f));
    music->playOnAwake = true;
    EXPECT_FALSE(music->IsPlaying());
    other->SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
    other->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
}

}  // namespace
