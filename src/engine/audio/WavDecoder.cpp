// WAV decoding through SDL's own loader, converted to 16-bit signed samples at the file's rate.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/audio/AudioDecoder.h"

namespace engine {
namespace {
platform::Error Fail(std::string message) {
    return {std::move(message)};
}

uint32_t LittleEndian32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// SDL's loader allocates whatever length a chunk declares (3 GiB for a 48-byte file), so every
// chunk must fit in the bytes there are before SDL sees them. Empty text when they do.
std::string CheckChunkSizes(std::span<const uint8_t> bytes) {
    constexpr size_t RIFF_HEADER = 12;
    constexpr size_t CHUNK_HEADER = 8;
    if (bytes.size() < RIFF_HEADER || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return "not a RIFF/WAVE file";
    bool sawData = false;
    for (size_t at = RIFF_HEADER; at + CHUNK_HEADER <= bytes.size();) {
        const uint64_t size = LittleEndian32(bytes.data() + at + 4);
        const uint64_t left = bytes.size() - at - CHUNK_HEADER;
        if (size > left) return "a chunk declares more bytes than the file holds";
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (size == 0) return "no samples";
            sawData = true;
        }
        at += CHUNK_HEADER + size + (size & 1);  // chunks are padded to an even length
    }
    return sawData ? std::string() : "no data chunk";
}
}  // namespace

platform::Result<AudioClipPtr> DecodeWav(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) return Fail("WAV '" + name + "': no data");
    if (std::string problem = CheckChunkSizes(bytes); !problem.empty())
        return Fail("WAV '" + name + "': " + problem);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail("WAV '" + name + "': " + SDL_GetError());
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        return Fail("WAV '" + name + "': " + SDL_GetError());
    }
    if (!buffer || length == 0) {
        SDL_FreeWAV(buffer);
        return Fail("WAV '" + name + "': no samples");
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        return Fail("WAV '" + name + "': " + SDL_GetError());
    }
    std::vector<uint8_t> work(static_cast<size_t>(length) *
                              static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return Fail("WAV '" + name + "': " + SDL_GetError());
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> pcm(outBytes / sizeof(int16_t));
    if (pcm.empty()) return Fail("WAV '" + name + "': no samples");
    std::memcpy(pcm.data(), work.data(), pcm.size() * sizeof(int16_t));
    return AudioClipPtr(std::make_shared<AudioClip>(name, spec.freq, spec.channels, std::move(pcm)));
}

}  // namespace engine
