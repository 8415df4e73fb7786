// WAV files whose headers lie about their size: each is refused before SDL's loader reserves what
// it declares.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioDecoder.h"

namespace {

using namespace engine;

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A 16-bit mono WAV header with the given data chunk size, followed by `samples` bytes.
std::vector<uint8_t> Wav(uint32_t declaredData, size_t dataBytes) {
    std::vector<uint8_t> bytes(44 + dataBytes, 0);
    std::memcpy(bytes.data(), "RIFF", 4);
    Put32(bytes, 4, static_cast<uint32_t>(36 + dataBytes));
    std::memcpy(bytes.data() + 8, "WAVEfmt ", 8);
    Put32(bytes, 16, 16);
    bytes[20] = 1;  // PCM
    bytes[22] = 1;  // mono
    Put32(bytes, 24, 8000);
    Put32(bytes, 28, 16000);
    bytes[32] = 2;
    bytes[34] = 16;
    std::memcpy(bytes.data() + 36, "data", 4);
    Put32(bytes, 40, declaredData);
    return bytes;
}

TEST(DamagedAudio, WavSizesAreCheckedAgainstTheFile) {
    EXPECT_TRUE(DecodeWav(Wav(800, 800), "whole")) << "the fixture itself is fine";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"3 GiB declared in a 48-byte file", Wav(0xC0000000u, 4)},
        {"an empty data chunk", Wav(0, 0)},
        {"data cut short of its declared size", Wav(800, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = DecodeWav(c.bytes, "bad");
        EXPECT_FALSE(clip);
    }
}

}  // namespace
