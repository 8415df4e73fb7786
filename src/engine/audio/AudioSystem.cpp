/*
 * Owns the output back-end and is the current system from construction on. The constructor hooks
 * the back-end's Update into the engine's platform polling and remembers the system it replaces.
 * The destructor removes the hook and puts that system back if this one is still current.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/MixerAudioOutput.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
AudioSystem* currentSystem = nullptr;
}  // namespace

// A null output becomes a NullAudioOutput, so Output() can always dereference.
AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioOutput> output)
    : _engine(engine), _output(output ? std::move(output) : std::make_unique<NullAudioOutput>()) {
    // Finished voices are released once a frame, with the platform's other polling.
    _hook = _engine.AddPlatformPoller([this] { _output->Update(); });
    _previous = currentSystem;
    currentSystem = this;
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it must not outlive the object.
    _engine.RemoveHook(_hook);
    if (currentSystem == this) currentSystem = _previous;
}

AudioSystem* AudioSystem::Current() {
    return currentSystem;
}

std::unique_ptr<AudioOutput> AudioSystem::CreateOutput(bool wantOutput, std::string* error) {
    if (wantOutput) {
        if (auto mixer = MixerAudioOutput::Open(error)) return mixer;
    }
    return std::make_unique<NullAudioOutput>();
}

double AudioSystem::Now() const {
    return _engine.GetTime().UnscaledTimeAsDouble();
}

}  // namespace engine
