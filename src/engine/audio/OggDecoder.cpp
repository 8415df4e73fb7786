// Ogg Vorbis decoding through libvorbisfile, reading from memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/audio/AudioDecoder.h"

namespace engine {
namespace {

// Low-bitrate Vorbis gives about 45 samples per byte; silence more. Only sizes the first reservation.
constexpr uint64_t MAX_SAMPLES_PER_BYTE = 64;

platform::Error Fail(std::string message) {
    return {std::move(message)};
}

// The cursor that the callbacks below receive as their source pointer. It borrows the bytes, and
// position stays between 0 and their size, so the subtraction in Read cannot wrap.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// Works like fread: copies whole items only and returns their number, 0 at the end. With size 4,
// count 10 and 10 bytes left, it copies 8 bytes and returns 2.
size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    // Guards the divisions by size below.
    if (size == 0) return 0;
    const size_t wanted = size * count;
    const size_t available = reader->bytes.size() - reader->position;
    const size_t taken = std::min(wanted, available) / size * size;
    std::memcpy(out, reader->bytes.data() + reader->position, taken);
    reader->position += taken;
    return taken / size;
}

// Works like fseek. SEEK_SET leaves the base at 0. A target equal to the size is valid, while one
// outside the data returns -1 and leaves the position alone.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->position);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(reader->bytes.size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(reader->bytes.size())) return -1;
    reader->position = static_cast<size_t>(target);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->position);
}

}  // namespace

platform::Result<AudioClipPtr> DecodeOgg(std::span<const uint8_t> bytes, const std::string& name) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        return Fail("OGG '" + name + "': not an Ogg Vorbis stream");
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int frequency = info ? static_cast<int>(info->rate) : 0;
    const int channels = info ? info->channels : 0;
    std::vector<int16_t> pcm;
    // The declared length is the stream's own claim (a 2.7 KB file may declare 3.3e18 samples):
    // reserve no more than the bytes could plausibly decode to; the vector grows if they do more.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0 && channels > 0) {
        const uint64_t declared = static_cast<uint64_t>(total);
        const uint64_t plausible = static_cast<uint64_t>(bytes.size()) * MAX_SAMPLES_PER_BYTE;
        pcm.reserve(static_cast<size_t>(std::min(declared, plausible / static_cast<uint64_t>(channels)) *
                                        static_cast<uint64_t>(channels)));
    }
    char chunk[16384];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, chunk, sizeof chunk, 0 /* little endian */, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            ov_clear(&file);
            return Fail("OGG '" + name + "': corrupt stream");
        }
        const auto* samples = reinterpret_cast<const int16_t*>(chunk);
        pcm.insert(pcm.end(), samples, samples + got / 2);
    }
    ov_clear(&file);
    if (frequency <= 0 || channels <= 0 || pcm.empty()) return Fail("OGG '" + name + "': no audio");
    return AudioClipPtr(std::make_shared<AudioClip>(name, frequency, channels, std::move(pcm)));
}

}  // namespace engine
