#pragma once
// Plays clips on its object. The playing state is logical: it is worked out from the moment play
// started on the engine's unscaled clock (AudioSystem::Now), so IsPlaying() turns false exactly
// when the clip's length has passed, with or without a sound device. The output back-end is
// only told to follow (start, pause, resume, stop, volume).
//
// Disabling the component stops it; enabling it plays the clip again when playOnAwake is set.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    bool playOnAwake = false;  // play the clip when the component becomes enabled

    const AudioClipPtr& Clip() const { return _clip; }
    // Stops what the source plays (one-shots go on).
    void SetClip(AudioClipPtr clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0…1
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // From the start (also when already playing). Nothing without a clip.
    void Play();
    // Holds the clip and the one-shots where they are.
    void Pause();
    // Goes on from where Pause held it; nothing when not paused.
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once over whatever plays, at Volume() × volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    // The clip or a one-shot is sounding (paused counts as not playing).
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused || _oneShotsPaused; }
    // Seconds into the clip (0 when stopped).
    float Time() const;
    // Moves the play position of the clip while playing or paused (Play always starts at 0).
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        AudioClipPtr clip;
        AudioOutput::VoiceId voice = 0;
        float scale = 1.0f;
        double end = 0.0;        // engine time it ends at, while playing
        double remaining = 0.0;  // seconds left, while paused
    };

    double Now() const;
    AudioOutput& Output() const;
    double ClipPosition(double now) const;
    // Notices clips that have run out.
    void Refresh() const;
    void StartVoice(double offset);
    void StopVoice();
    float EffectiveVolume(float scale = 1.0f) const { return _mute ? 0.0f : _volume * scale; }

    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    // Mutable: reading the state settles what ran out, which changes nothing a caller could see.
    mutable State _state = State::Stopped;
    mutable AudioOutput::VoiceId _voice = 0;
    double _start = 0.0;             // engine time at which the clip's position was 0
    double _pausedPosition = 0.0;    // while paused
    bool _restartOnUnPause = false;  // SetTime while paused dropped the voice
    bool _oneShotsPaused = false;
    mutable std::vector<OneShot> _oneShots;
};

}  // namespace engine
