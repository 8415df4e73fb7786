#pragma once
// Sound output through SDL_mixer. Every voice is a mixer channel playing a chunk that points into
// the clip's PCM, converted once per clip to the device format and shared by all its voices.
// Music is played as chunks too (clips are decoded whole anyway), so there is no Mix_Music whose
// source buffer would have to outlive it.
//
// The mix never clips: SDL_mixer adds channels with saturation, so the sum of what the voices can
// reach (each clip's peak times its volume) is kept under full scale by turning every voice down
// by one common gain while too much plays at once, and a clip plays at most
// MAX_VOICES_PER_CLIP times at once (a shower of one coin sound cuts its oldest one-shot).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioOutput final : public AudioOutput {
public:
    static constexpr float MIX_CEILING = 0.98f;  // of full scale, the most the voices may add up to
    static constexpr int MAX_VOICES_PER_CLIP = 4;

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
    // The common gain the voices play at now (1 while they fit under the ceiling).
    float MixGain() const { return _gain; }

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<std::vector<uint8_t>> bytes;  // device format
        float peak = 1.0f;                            // largest sample, of full scale
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;  // our own header over `bytes`; never owns the samples
        std::shared_ptr<std::vector<uint8_t>> bytes;
        bool restartLooping = false;  // started mid-clip: loop from the start once this part ends
        float volume = 1.0f;          // as asked, 0…1; the channel plays it times the common gain
        float peak = 1.0f;
        const AudioClip* clip = nullptr;
        bool loop = false;
        bool paused = false;
    };

    MixerAudioOutput(int frequency, uint16_t format, int channels);
    const Converted& ConvertedOf(const AudioClipPtr& clip);
    bool Play(Voice& voice, size_t offsetBytes, bool loop);
    // Stops the oldest one-shots of `clip` until a further voice of it fits the per-clip limit.
    void MakeRoomFor(const AudioClip* clip);
    // Works out the common gain with `extraLoad` more to come, and sets every channel's volume.
    void ApplyGain(float extraLoad = 0.0f);
    int ChannelVolume(float volume) const;
    bool Owns(const Voice& voice) const;
    void Release(Voice& voice);

    int _frequency;
    uint16_t _format;
    int _channels;
    int _frameBytes;
    VoiceId _nextVoice = 1;
    float _gain = 1.0f;
    std::unordered_map<VoiceId, Voice> _voices;
    std::unordered_map<const AudioClip*, Converted> _converted;
};

}  // namespace engine
