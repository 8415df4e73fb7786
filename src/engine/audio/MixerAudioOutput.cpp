#include "engine/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "platform/device/QuietStandardError.h"

namespace engine {
namespace {

constexpr int DEVICE_FREQUENCY = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_FRAMES = 1024;
constexpr int INITIAL_MIXER_CHANNELS = 32;

// The largest sample of device-format bytes, of full scale; 1 for a format we do not read.
float PeakOf(const std::vector<uint8_t>& bytes, uint16_t format) {
    if (format != AUDIO_S16SYS) return 1.0f;
    int peak = 0;
    const size_t samples = bytes.size() / sizeof(int16_t);
    for (size_t i = 0; i < samples; ++i) {
        int16_t sample;
        std::memcpy(&sample, bytes.data() + i * sizeof(int16_t), sizeof(int16_t));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(peak) / 32768.0f;
}

// A free mixer channel, so its volume can be set before the voice starts; -1 when all are busy.
int FreeChannel() {
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    return -1;
}

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<MixerAudioOutput> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    {
        // Without a sound card the audio libraries print their own diagnostics while SDL probes
        // for a device; the one clear reason is what the caller reports.
        platform::QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("audio init");
        if (Mix_OpenAudioDevice(DEVICE_FREQUENCY, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_CHUNK_FRAMES, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
            auto result = fail("audio device");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return result;
        }
    }
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(INITIAL_MIXER_CHANNELS);
    const char* driver = SDL_GetCurrentAudioDriver();
    LogDebug("audio: opened the default device through {} at {} Hz, {} channels", driver ? driver : "?", frequency,
             channels);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(frequency, format, channels));
}

// _frameBytes is the size of one sample frame: 16-bit stereo gives 16 / 8 * 2 = 4.
MixerAudioOutput::MixerAudioOutput(int frequency, uint16_t format, int channels)
    : _frequency(frequency),
      _format(format),
      _channels(channels),
      _frameBytes(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels) {}

MixerAudioOutput::~MixerAudioOutput() {
    // Halts every channel first, so the mixer reads no samples while the chunks and their bytes
    // are freed.
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : _voices)
        Release(voice);
    _voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerAudioOutput::Converted& MixerAudioOutput::ConvertedOf(const AudioClipPtr& clip) {
    auto found = _converted.find(clip.get());
    if (found != _converted.end() && !found->second.clip.expired()) return found->second;
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(), _format,
                           static_cast<Uint8>(_channels), _frequency);
    if (stream) {
        const auto& pcm = clip->Pcm();
        SDL_AudioStreamPut(stream, pcm.data(), static_cast<int>(pcm.size() * sizeof(int16_t)));
        SDL_AudioStreamFlush(stream);
        bytes->resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, bytes->data(), static_cast<int>(bytes->size()));
        bytes->resize(static_cast<size_t>(std::max(got, 0)));
        SDL_FreeAudioStream(stream);
    }
    // Measured after the conversion: resampling can overshoot the source's own peak.
    const float peak = PeakOf(*bytes, _format);
    return _converted[clip.get()] = Converted{clip, bytes, peak};
}

int MixerAudioOutput::ChannelVolume(float volume) const {
    // Rounded down, so the channels never add up to more than the gain allows.
    return static_cast<int>(std::floor(std::clamp(volume * _gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudioOutput::ApplyGain(float extraLoad) {
    float load = extraLoad;
    for (const auto& [id, voice] : _voices) {
        if (!voice.paused && Owns(voice)) load += voice.peak * std::clamp(voice.volume, 0.0f, 1.0f);
    }
    _gain = load > MIX_CEILING ? MIX_CEILING / load : 1.0f;
    for (auto& [id, voice] : _voices) {
        if (Owns(voice)) Mix_Volume(voice.channel, ChannelVolume(voice.volume));
    }
}

void MixerAudioOutput::MakeRoomFor(const AudioClip* clip) {
    for (;;) {
        int playing = 0;
        auto oldest = _voices.end();
        for (auto it = _voices.begin(); it != _voices.end(); ++it) {
            if (it->second.clip != clip || !Owns(it->second)) continue;
            ++playing;
            // Ids grow with every start, so the smallest is the oldest.
            if (!it->second.loop && (oldest == _voices.end() || it->first < oldest->first)) oldest = it;
        }
        if (playing < MAX_VOICES_PER_CLIP || oldest == _voices.end()) return;
        Release(oldest->second);
        _voices.erase(oldest);
    }
}

bool MixerAudioOutput::Play(Voice& voice, size_t offsetBytes, bool loop) {
    if (offsetBytes >= voice.bytes->size()) return false;
    voice.chunk = Mix_QuickLoad_RAW(voice.bytes->data() + offsetBytes,
                                    static_cast<Uint32>(voice.bytes->size() - offsetBytes));
    if (!voice.chunk) return false;
    Mix_VolumeChunk(voice.chunk, MIX_MAX_VOLUME);
    int channel = FreeChannel();
    if (channel < 0) {
        // Every channel is busy: grow the mixer rather than drop the sound.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = FreeChannel();
    }
    // The volume is set before the channel plays, so the audio thread never mixes it louder.
    if (channel >= 0) {
        Mix_Volume(channel, ChannelVolume(voice.volume));
        channel = Mix_PlayChannel(channel, voice.chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Mix_FreeChunk(voice.chunk);
        voice.chunk = nullptr;
        return false;
    }
    voice.channel = channel;
    return true;
}

AudioOutput::VoiceId MixerAudioOutput::Start(const AudioClipPtr& clip, float offset, float volume,
                                             bool loop) {
    if (!clip || clip->Samples() == 0) return 0;
    MakeRoomFor(clip.get());
    const Converted& converted = ConvertedOf(clip);
    Voice voice;
    voice.bytes = converted.bytes;
    voice.peak = converted.peak;
    voice.clip = clip.get();
    voice.loop = loop;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    // The voices already playing are turned down first; only then does the new one start.
    ApplyGain(voice.peak * voice.volume);
    const auto frames =
        static_cast<size_t>(std::max(0.0, std::floor(static_cast<double>(offset) * _frequency)));
    const size_t offsetBytes = frames * static_cast<size_t>(_frameBytes);
    voice.restartLooping = loop && offsetBytes > 0;
    if (!Play(voice, offsetBytes, loop && offsetBytes == 0)) {
        ApplyGain();
        return 0;
    }
    const VoiceId id = _nextVoice++;
    if (_nextVoice == 0) _nextVoice = 1;
    _voices.emplace(id, std::move(voice));
    return id;
}

// A channel number alone proves nothing, as another voice may have taken the channel over; the
// chunk pointer tells them apart. Mix_Playing is also true for a paused channel, so Update keeps
// paused voices.
bool MixerAudioOutput::Owns(const Voice& voice) const {
    return voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk;
}

void MixerAudioOutput::Release(Voice& voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
    if (voice.chunk) Mix_FreeChunk(voice.chunk);  // QuickLoad chunks free only their header
    voice.chunk = nullptr;
    voice.channel = -1;
}

void MixerAudioOutput::Pause(VoiceId id) {
    auto it = _voices.find(id);
    if (it == _voices.end() || !Owns(it->second)) return;
    Mix_Pause(it->second.channel);
    it->second.paused = true;
    ApplyGain();
}

void MixerAudioOutput::Resume(VoiceId id) {
    auto it = _voices.find(id);
    if (it == _voices.end() || !Owns(it->second)) return;
    // Turned down for the voice coming back before it sounds again.
    it->second.paused = false;
    ApplyGain();
    Mix_Resume(it->second.channel);
}

void MixerAudioOutput::Stop(VoiceId id) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    Release(it->second);
    _voices.erase(it);
    ApplyGain();
}

void MixerAudioOutput::SetVolume(VoiceId id, float volume) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

bool MixerAudioOutput::IsVoiceActive(VoiceId id) const {
    auto it = _voices.find(id);
    return it != _voices.end() && Owns(it->second);
}

bool MixerAudioOutput::IsVoicePaused(VoiceId id) const {
    auto it = _voices.find(id);
    return it != _voices.end() && Owns(it->second) && Mix_Paused(it->second.channel);
}

void MixerAudioOutput::Update() {
    bool ended = false;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        if (Owns(voice)) {
            ++it;
            continue;
        }
        if (voice.restartLooping) {
            // The mid-clip part of a looping voice has ended: loop the whole clip from now on.
            Mix_FreeChunk(voice.chunk);
            voice.chunk = nullptr;
            voice.restartLooping = false;
            ApplyGain(voice.peak * voice.volume);
            if (Play(voice, 0, true)) {
                ++it;
                continue;
            }
            ended = true;
        }
        Release(voice);
        it = _voices.erase(it);
        ended = true;
    }
    // The voices still playing may come back up.
    if (ended) ApplyGain();
    for (auto it = _converted.begin(); it != _converted.end();) {
        // Drop conversions of clips that are gone and that no voice still plays.
        if (it->second.clip.expired() && it->second.bytes.use_count() == 1) {
            it = _converted.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
