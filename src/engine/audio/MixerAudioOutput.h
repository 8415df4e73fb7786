#pragma once
// Sound output through SDL_mixer. Every voice is a mixer channel playing a chunk that points into
// the clip's PCM, converted once per clip to the device format and shared by all its voices.
// Music is played as chunks too (clips are decoded whole anyway), so there is no Mix_Music whose
// source buffer would have to outlive it.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioOutput final : public AudioOutput {
public:
    // Opens the default device; nothing (with the reason in `error`) when it cannot be opened,
    // and the caller falls back to NullAudioOutput.
    static std::unique_ptr<MixerAudioOutput> Open(std::string* error = nullptr);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    VoiceId Start(const AudioClipPtr& clip, float offset, float volume, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update() override;
    bool HasDevice() const override { return true; }

    // For tests: whether the mixer still plays (or holds paused) this voice.
    bool IsVoiceActive(VoiceId voice) const;
    bool IsVoicePaused(VoiceId voice) const;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<std::vector<uint8_t>> bytes;  // device format
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;  // our own header over `bytes`; never owns the samples
        std::shared_ptr<std::vector<uint8_t>> bytes;
        bool restartLooping = false;  // started mid-clip: loop from the start once this part ends
        int volume = 128;
    };

    MixerAudioOutput(int frequency, uint16_t format, int channels);
    std::shared_ptr<std::vector<uint8_t>> ConvertedBytes(const AudioClipPtr& clip);
    bool Play(Voice& voice, size_t offsetBytes, bool loop);
    bool Owns(const Voice& voice) const;
    void Release(Voice& voice);

    int _frequency;
    uint16_t _format;
    int _channels;
    int _frameBytes;
    VoiceId _nextVoice = 1;
    std::unordered_map<VoiceId, Voice> _voices;
    std::unordered_map<const AudioClip*, Converted> _converted;
};

}  // namespace engine
