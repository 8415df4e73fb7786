// WAV decoding through SDL's own loader, converted to 16-bit signed samples at the file's rate.
#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioDecoder.h"

namespace engine {
namespace {
platform::Error Fail(std::string message) {
    return {std::move(message)};
}
}  // namespace

platform::Result<AudioClipPtr> DecodeWav(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) return Fail("WAV '" + name + "': no data");
    // SDL reads straight from bytes without copying them, so bytes has to stay alive until the
    // load below has finished.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail("WAV '" + name + "': " + SDL_GetError());
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands rw over to SDL, which closes it whether or not the load succeeds, so no path
    // here closes it. buffer belongs to SDL after a successful load and has to go back through
    // SDL_FreeWAV.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        return Fail("WAV '" + name + "': " + SDL_GetError());
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        return Fail("WAV '" + name + "': " + SDL_GetError());
    }
    // SDL converts in place, so the buffer must hold the largest step of the conversion, length *
    // len_mult, and not just the result: 1000 bytes of 8-bit mono end as 2000 bytes, or 1000
    // samples.
    std::vector<uint8_t> work(static_cast<size_t>(length) *
                              static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return Fail("WAV '" + name + "': " + SDL_GetError());
    // len_cvt is filled in by SDL_ConvertAudio, so it counts only when a conversion ran.
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> pcm(outBytes / sizeof(int16_t));
    std::memcpy(pcm.data(), work.data(), pcm.size() * sizeof(int16_t));
    return AudioClipPtr(std::make_shared<AudioClip>(name, spec.freq, spec.channels, std::move(pcm)));
}

}  // namespace engine
