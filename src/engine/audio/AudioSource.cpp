/*
 * Keeps the play state as clock arithmetic: a playing clip's position is the current time minus
 * _start, and the back-end voice is told to follow. Nothing fires when a clip ends. Refresh
 * compares the clock with the ends instead, so IsPlaying, Time, Pause and SetTime call it before
 * they trust _state. The clip has a single voice, while one-shots each carry their own voice and
 * end time and share one pause flag.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
// Engine time is a sum of frame steps; a nanosecond of slack keeps 10 × 0.1 s equal to 1 s.
constexpr double TIME_EPSILON = 1e-9;
}  // namespace

double AudioSource::Now() const {
    if (AudioSystem* system = AudioSystem::Current()) return system->Now();
    return GetEngine().GetTime().UnscaledTimeAsDouble();
}

// The static fallback means callers can use the result without a null check when no system is
// current.
AudioOutput& AudioSource::Output() const {
    static NullAudioOutput none;
    if (AudioSystem* system = AudioSystem::Current()) return system->Output();
    return none;
}

double AudioSource::ClipPosition(double now) const {
    if (!_clip) return 0.0;
    const double length = _clip->Length();
    switch (_state) {
        case State::Stopped:
            return 0.0;
        case State::Paused:
            return _pausedPosition;
        case State::Playing: {
            const double position = now - _start;
            // A loop wraps: 7 s after _start, a 3 s clip is at 1 s. A zero length is kept away
            // from fmod, which would return NaN.
            if (_loop && length > 0.0) return std::fmod(position, length);
            return std::min(position, length);
        }
    }
    return 0.0;
}

void AudioSource::Refresh() const {
    const double now = Now();
    // A looping clip never runs out here, however long it has played.
    if (_state == State::Playing && !_loop && (!_clip || now - _start + TIME_EPSILON >= _clip->Length())) {
        _state = State::Stopped;
        Output().Stop(_voice);
        _voice = 0;
    }
    // While paused, a shot's end is out of date until UnPause recomputes it, so testing it here
    // would drop held shots early.
    if (!_oneShotsPaused) {
        std::erase_if(_oneShots, [&](const OneShot& shot) {
            if (now + TIME_EPSILON < shot.end) return false;
            Output().Stop(shot.voice);
            return true;
        });
    }
}

void AudioSource::StartVoice(double offset) {
    // The old voice must go first, because its id is about to be overwritten and could not be
    // stopped afterwards.
    StopVoice();
    _voice = Output().Start(_clip, static_cast<float>(offset), EffectiveVolume(), _loop);
}

void AudioSource::StopVoice() {
    if (_voice != 0) Output().Stop(_voice);
    _voice = 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip) return;
    StopVoice();
    _state = State::Stopped;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Output().SetVolume(_voice, EffectiveVolume());
    for (const OneShot& shot : _oneShots)
        Output().SetVolume(shot.voice, EffectiveVolume(shot.scale));
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // The volume is unchanged, but setting it again pushes the new EffectiveVolume to the clip's
    // voice and every one-shot.
    SetVolume(_volume);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    // Settles the end under the old setting, or turning looping on would revive a clip that has
    // already run out.
    Refresh();
    const double now = Now();
    // Must be read before _loop changes, since ClipPosition wraps by it. At 7 s into a looping 3 s
    // clip this gives 1, and _start becomes now - 1.
    const double position = ClipPosition(now);
    _loop = loop;
    if (_state == State::Playing) {
        // The back-end fixes looping when a voice starts: restart it where the clip is.
        _start = now - position;
        StartVoice(position);
    }
}

void AudioSource::Play() {
    if (!_clip) return;
    _state = State::Playing;
    _restartOnUnPause = false;
    _start = Now();
    StartVoice(0.0);
}

void AudioSource::Pause() {
    Refresh();
    const double now = Now();
    if (_state == State::Playing) {
        // Read before the state changes: once Paused, ClipPosition would return the previous
        // _pausedPosition.
        _pausedPosition = ClipPosition(now);
        _state = State::Paused;
        Output().Pause(_voice);
    }
    if (!_oneShotsPaused && !_oneShots.empty()) {
        _oneShotsPaused = true;
        for (OneShot& shot : _oneShots) {
            // A 2 s shot paused after 0.5 s keeps 1.5 s, and UnPause sets its end to that much
            // after the resume time.
            shot.remaining = shot.end - now;
            Output().Pause(shot.voice);
        }
    }
}

void AudioSource::UnPause() {
    const double now = Now();
    if (_state == State::Paused) {
        _state = State::Playing;
        // Moves _start so the paused time does not count: held at 4 s and resumed at engine time
        // 20, it becomes 16.
        _start = now - _pausedPosition;
        // SetTime dropped the voice, so there is nothing to resume and a new one starts at the
        // held position.
        if (_restartOnUnPause) {
            _restartOnUnPause = false;
            StartVoice(_pausedPosition);
        } else {
            Output().Resume(_voice);
        }
    }
    if (_oneShotsPaused) {
        _oneShotsPaused = false;
        for (OneShot& shot : _oneShots) {
            shot.end = now + shot.remaining;
            Output().Resume(shot.voice);
        }
    }
}

void AudioSource::Stop() {
    StopVoice();
    _state = State::Stopped;
    _restartOnUnPause = false;
    _oneShotsPaused = false;
    for (const OneShot& shot : _oneShots)
        Output().Stop(shot.voice);
    _oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) return;
    Refresh();
    OneShot shot;
    shot.scale = volumeScale;
    shot.voice = Output().Start(clip, 0.0f, EffectiveVolume(volumeScale), false);
    shot.end = Now() + clip->Length();
    shot.remaining = clip->Length();
    shot.clip = std::move(clip);
    // A shot added while the others are held is held too. Its remaining time is the full length,
    // so UnPause gives it a full run.
    if (_oneShotsPaused) Output().Pause(shot.voice);
    _oneShots.push_back(std::move(shot));
}

bool AudioSource::IsPlaying() const {
    Refresh();
    return _state == State::Playing || (!_oneShotsPaused && !_oneShots.empty());
}

float AudioSource::Time() const {
    Refresh();
    return static_cast<float>(ClipPosition(Now()));
}

void AudioSource::SetTime(float seconds) {
    if (!_clip) return;
    const double position =
        std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(_clip->Length()));
    Refresh();
    if (_state == State::Playing) {
        _start = Now() - position;
        // The back-end has no seek call, so moving means a new voice at the new offset.
        StartVoice(position);
    } else if (_state == State::Paused) {
        _pausedPosition = position;
        // A voice started now would be heard during the pause, so UnPause starts it.
        StopVoice();
        _restartOnUnPause = true;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
