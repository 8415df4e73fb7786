// The audio decoders, each one directly and through the format sniffing.
#include "FuzzTarget.h"
#include "engine/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)engine::DecodeAudio(bytes, "fuzz");
    (void)engine::DecodeWav(bytes, "fuzz");
    (void)engine::DecodeOgg(bytes, "fuzz");
    (void)engine::DecodeMp3(bytes, "fuzz");
    return 0;
}
