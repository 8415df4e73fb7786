#pragma once
// The sound output back-end. AudioSource keeps the logical playing state itself (against the
// engine clock); a back-end only follows the calls it is given, so tests and headless runs with
// NullAudioOutput behave exactly like a windowed run with real output. A new platform (Android)
// is a new implementation of this interface.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioOutput {
public:
    using VoiceId = uint32_t;  // 0 = no voice
    virtual ~AudioOutput() = default;

    // Starts `clip` `offset` seconds in; a looping voice restarts from the clip's start each time.
    // Returns 0 when nothing could be started (the logical state does not depend on it).
    virtual VoiceId Start(const AudioClipPtr& clip, float offset, float volume, bool loop) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;  // 0…1
    // Once a frame: releases what finished voices held.
    virtual void Update() = 0;
    // True when sound really reaches a device.
    virtual bool HasDevice() const = 0;
};

// No output at all: headless runs, tests, and machines whose audio device cannot be opened.
class NullAudioOutput final : public AudioOutput {
public:
    VoiceId Start(const AudioClipPtr&, float, float, bool) override { return 0; }
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void Update() override {}
    bool HasDevice() const override { return false; }
};

}  // namespace engine
