#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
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
    auto clip = std::make_shared<AudioClip>("tick", 8000, 1, std::vector<int16_t>(8000 * 5, 500));
    std::vector<AudioOutput::VoiceId> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(output->Start(clip, 0.0f, 1.0f, false));
    for (auto voice : voices)
        EXPECT_TRUE(output->IsVoiceActive(voice));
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
