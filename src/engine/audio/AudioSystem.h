#pragma once
// The sound service of one Engine: its output back-end and the clock every AudioSource keeps its
// playing state against (the engine's unscaled time, so sounds ignore the time scale and a manual
// clock makes "until the source stops" exact). The app makes one and it becomes Current();
// without one, sources still keep their state but play into nothing.
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Engine;

class AudioSystem {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioOutput> output);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    // SDL_mixer output when `wantOutput`, falling back to no output (with the reason in `error`)
    // when the device cannot be opened; NullAudioOutput when not wanted (headless).
    static std::unique_ptr<AudioOutput> CreateOutput(bool wantOutput, std::string* error = nullptr);

    AudioOutput& Output() { return *_output; }
    Engine& GetEngine() { return _engine; }
    // Unscaled seconds of the current frame.
    double Now() const;

private:
    Engine& _engine;
    std::unique_ptr<AudioOutput> _output;
    uint64_t _hook = 0;
    AudioSystem* _previous = nullptr;
};

}  // namespace engine
