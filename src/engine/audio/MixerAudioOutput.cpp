/*
 * Plays clips on SDL_mixer channels. Start gets the clip's samples in device format from a
 * per-clip cache, and Play wraps them from the wanted offset in a chunk and finds a channel for
 * it. The mixer can reuse a channel once its sound ends, so pausing, resuming, stopping and volume
 * changes check Owns before touching one. Update has to run regularly: it restarts loops begun
 * mid-clip, frees finished voices and prunes the cache.
 */
#include "engine/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int DEVICE_FREQUENCY = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_FRAMES = 1024;
constexpr int INITIAL_MIXER_CHANNELS = 32;

// Scales 0…1 to the mixer's integer range, where full volume is 128: 0.5 gives 64. Values outside
// the range are clamped.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<MixerAudioOutput> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("audio init");
    if (Mix_OpenAudioDevice(DEVICE_FREQUENCY, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_CHUNK_FRAMES, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        // The message is built before the subsystem is shut down, while SDL_GetError still
        // describes the failed open.
        auto result = fail("audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return result;
    }
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    // The flags above let the device open with another rate or channel count, so conversions and
    // offsets must use what it really got.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(INITIAL_MIXER_CHANNELS);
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

std::shared_ptr<std::vector<uint8_t>> MixerAudioOutput::ConvertedBytes(const AudioClipPtr& clip) {
    auto found = _converted.find(clip.get());
    // The key is a plain address, which a new clip may reuse after the old one is freed. An
    // expired weak pointer exposes such an entry, and it is then overwritten below.
    if (found != _converted.end() && !found->second.clip.expired()) return found->second.bytes;
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(), _format,
                           static_cast<Uint8>(_channels), _frequency);
    if (stream) {
        const auto& pcm = clip->Pcm();
        SDL_AudioStreamPut(stream, pcm.data(), static_cast<int>(pcm.size() * sizeof(int16_t)));
        // Without the flush, samples the stream still holds back for resampling would be missing
        // from the available count, cutting the clip's tail.
        SDL_AudioStreamFlush(stream);
        bytes->resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, bytes->data(), static_cast<int>(bytes->size()));
        bytes->resize(static_cast<size_t>(std::max(got, 0)));
        SDL_FreeAudioStream(stream);
    }
    _converted[clip.get()] = Converted{clip, bytes};
    return bytes;
}

bool MixerAudioOutput::Play(Voice& voice, size_t offsetBytes, bool loop) {
    // This also turns away the empty bytes left by a failed conversion, since 0 >= 0.
    if (offsetBytes >= voice.bytes->size()) return false;
    voice.chunk = Mix_QuickLoad_RAW(voice.bytes->data() + offsetBytes,
                                    static_cast<Uint32>(voice.bytes->size() - offsetBytes));
    if (!voice.chunk) return false;
    // The chunk stays at full volume, and the voice's level is set on the channel, where SetVolume
    // can change it later.
    Mix_VolumeChunk(voice.chunk, MIX_MAX_VOLUME);
    int channel = Mix_PlayChannel(-1, voice.chunk, loop ? -1 : 0);
    // Passing -1 to Mix_AllocateChannels only reports the count, so 32 channels become 64.
    if (channel < 0) {
        // Every channel is busy: grow the mixer rather than drop the sound.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, voice.chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Mix_FreeChunk(voice.chunk);
        voice.chunk = nullptr;
        return false;
    }
    voice.channel = channel;
    // Set on every start, because a channel keeps the volume of whatever used it before.
    Mix_Volume(channel, voice.volume);
    return true;
}

AudioOutput::VoiceId MixerAudioOutput::Start(const AudioClipPtr& clip, float offset, float volume,
                                             bool loop) {
    if (!clip || clip->Samples() == 0) return 0;
    Voice voice;
    voice.bytes = ConvertedBytes(clip);
    voice.volume = ToMixerVolume(volume);
    // Rounds down to whole frames so that playback never begins inside one. At 44100 Hz with
    // 4-byte frames, 0.5 s is 22050 frames or 88200 bytes. A negative offset becomes 0.
    const auto frames =
        static_cast<size_t>(std::max(0.0, std::floor(static_cast<double>(offset) * _frequency)));
    const size_t offsetBytes = frames * static_cast<size_t>(_frameBytes);
    // The mixer repeats a whole chunk, so looping one that begins mid-clip would skip the clip's
    // start. The rest is played once instead, and Update then loops the full clip.
    voice.restartLooping = loop && offsetBytes > 0;
    if (!Play(voice, offsetBytes, loop && offsetBytes == 0)) return 0;
    const VoiceId id = _nextVoice++;
    // When the counter wraps, 0 is skipped because it means no voice.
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
    if (it != _voices.end() && Owns(it->second)) Mix_Pause(it->second.channel);
}

void MixerAudioOutput::Resume(VoiceId id) {
    auto it = _voices.find(id);
    if (it != _voices.end() && Owns(it->second)) Mix_Resume(it->second.channel);
}

void MixerAudioOutput::Stop(VoiceId id) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    Release(it->second);
    _voices.erase(it);
}

void MixerAudioOutput::SetVolume(VoiceId id, float volume) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    it->second.volume = ToMixerVolume(volume);
    if (Owns(it->second)) Mix_Volume(it->second.channel, it->second.volume);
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
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        if (Owns(voice)) {
            ++it;
            continue;
        }
        if (voice.restartLooping) {
            // The mid-clip part of a looping voice has ended: loop the whole clip from now on.
            Mix_FreeChunk(voice.chunk);
            // Cleared so that Release does not free the same chunk again if Play fails.
            voice.chunk = nullptr;
            voice.restartLooping = false;
            if (Play(voice, 0, true)) {
                ++it;
                continue;
            }
        }
        Release(voice);
        it = _voices.erase(it);
    }
    // Runs after finished voices are erased, so their references are gone and a use count of 1
    // means only the cache holds the bytes.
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
