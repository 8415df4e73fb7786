#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioOutput.h"

namespace {

using namespace engine;

// SDL's dummy audio driver consumes samples in real time without a sound card, so the real
// SDL_mixer back-end runs here as it does in a window.
class DummyAudioDriver {
public:
    explicit DummyAudioDriver(const char* driver) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        if (old) _old = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DummyAudioDriver() {
        if (_old.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
        }
    }

private:
    std::string _old;
};

TEST(MixerAudioOutput, FollowsPlayPauseResumeAndStop) {
    DummyAudioDriver driver("dummy");
    std::string error;
    auto output = MixerAudioOutput::Open(&error);
    ASSERT_TRUE(output) << error;
    auto clip = std::make_shared<AudioClip>("tone", 22050, 1, std::vector<int16_t>(22050 * 5, 1000));
    const auto voice = output->Start(clip, 0.0f, 0.5f, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(output->IsVoiceActive(voice));
    output->Pause(voice);
    EXPECT_TRUE(output->IsVoicePaused(voice));
    output->Resume(voice);
    EXPECT_FALSE(output->IsVoicePaused(voice));
    // A second voice of the same clip shares its converted samples and plays beside the first.
    const auto second = output->Start(clip, 4.0f, 1.0f, true);
    EXPECT_TRUE(output->IsVoiceActive(second));
    output->Stop(voice);
    EXPECT_FALSE(output->IsVoiceActive(voice));
    output->Update();
    EXPECT_TRUE(output->IsVoiceActive(second));
    // An offset past the end starts nothing.
    EXPECT_EQ(output->Start(clip, 10.0f, 1.0f, false), 0u);
}

TEST(MixerAudioOutput, ManyVoicesAtOnceGrowTheMixerInsteadOfDroppingSounds) {
    DummyAudioDriver driver("dummy");
    auto output = MixerAudioOutput::Open();
    ASSERT_TRUE(output);
    // Forty different clips: one clip's own voices are limited.
    std::vector<AudioClipPtr> clips;
    std::vector<AudioOutput::VoiceId> voices;
    for (int i = 0; i < 40; ++i) {
        clips.push_back(std::make_shared<AudioClip>("tick", 8000, 1, std::vector<int16_t>(8000 * 5, 500)));
        voices.push_back(output->Start(clips.back(), 0.0f, 1.0f, false));
    }
    for (auto voice : voices)
        EXPECT_TRUE(output->IsVoiceActive(voice));
}

// What SDL_mixer hands the device, after it has added every channel: the loudest sample and how
// many samples stood at full scale (clipped).
struct MixRecording {
    std::atomic<int> loudest{0};
    std::atomic<int> clipped{0};
    static void Record(void* self, Uint8* stream, int length) {
        auto* recording = static_cast<MixRecording*>(self);
        for (int i = 0; i + 1 < length; i += 2) {
            int16_t sample;
            std::memcpy(&sample, stream + i, sizeof sample);
            const int level = std::abs(static_cast<int>(sample));
            if (level >= 32767) ++recording->clipped;
            if (level > recording->loudest) recording->loudest = level;
        }
    }
};

// A square wave at `peak` of full scale: every sample at its peak, the worst case for a mix.
AudioClipPtr Square(const char* name, float peak, double seconds) {
    const int rate = 44100;
    std::vector<int16_t> pcm(static_cast<size_t>(rate * seconds));
    const auto level = static_cast<int16_t>(peak * 32767.0f);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = (i / 50) % 2 ? level : static_cast<int16_t>(-level);
    return std::make_shared<AudioClip>(name, rate, 1, std::move(pcm));
}

TEST(MixerAudioOutput, ACoinShowerOverASongNeverReachesFullScale) {
    DummyAudioDriver driver("dummy");
    auto output = MixerAudioOutput::Open();
    ASSERT_TRUE(output);
    MixRecording recording;
    Mix_SetPostMix(&MixRecording::Record, &recording);
    auto song = Square("song", 0.8f, 2.0);
    auto coin = Square("coin", 0.9f, 1.0);
    output->Start(song, 0.0f, 1.0f, true);
    std::vector<AudioOutput::VoiceId> coins;
    for (int i = 0; i < 8; ++i) {
        coins.push_back(output->Start(coin, 0.0f, 1.0f, false));
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_EQ(recording.clipped.load(), 0);
    EXPECT_LT(recording.loudest.load(), 32767);
    EXPECT_GT(recording.loudest.load(), 32767 / 2) << "turned down, not silenced";
    // Only the four newest coins still sound; the oldest were cut for them.
    int active = 0;
    for (auto voice : coins)
        active += output->IsVoiceActive(voice) ? 1 : 0;
    EXPECT_EQ(active, MixerAudioOutput::MAX_VOICES_PER_CLIP);
    EXPECT_FALSE(output->IsVoiceActive(coins.front()));
    EXPECT_TRUE(output->IsVoiceActive(coins.back()));
    EXPECT_LT(output->MixGain(), 1.0f);
    // Once the shower is over the song plays at its own volume again.
    for (auto voice : coins)
        output->Stop(voice);
    EXPECT_FLOAT_EQ(output->MixGain(), 1.0f);
}

TEST(AudioSystem, FallsBackToNoOutputWhenTheDeviceCannotOpen) {
    DummyAudioDriver driver("no-such-driver");
    std::string error;
    auto output = AudioSystem::CreateOutput(true, &error);
    ASSERT_TRUE(output);
    EXPECT_FALSE(output->HasDevice());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioSystem::CreateOutput(false)->HasDevice());
}

}  // namespace
