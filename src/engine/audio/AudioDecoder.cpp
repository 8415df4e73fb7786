/*
 * Routes encoded sound bytes to the WAV, Ogg or MP3 decoder. A signature found in the bytes wins,
 * and the caller's hint counts only when none matches. With neither, the result is an error that
 * names the clip.
 */
#include "engine/audio/AudioDecoder.h"

#include <cstring>

namespace engine {

AudioFormat SniffAudioFormat(std::span<const uint8_t> bytes) {
    // The size is checked before the compare, so empty or short input is simply no match.
    auto startsWith = [&](size_t at, const char* text) {
        const size_t n = std::strlen(text);
        return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
    };
    // Bytes 4 to 7 are not looked at. A RIFF file that is not WAVE matches nothing below and ends
    // as Unknown.
    if (startsWith(0, "RIFF") && startsWith(8, "WAVE")) return AudioFormat::Wav;
    if (startsWith(0, "OggS")) return AudioFormat::Ogg;
    if (startsWith(0, "ID3")) return AudioFormat::Mp3;
    // An MPEG audio frame header starts with 11 set sync bits.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0) return AudioFormat::Mp3;
    return AudioFormat::Unknown;
}

platform::Result<AudioClipPtr> DecodeAudio(std::span<const uint8_t> bytes, const std::string& name,
                                           AudioFormat hint) {
    AudioFormat format = SniffAudioFormat(bytes);
    if (format == AudioFormat::Unknown) format = hint;
    switch (format) {
        case AudioFormat::Wav:
            return DecodeWav(bytes, name);
        case AudioFormat::Ogg:
            return DecodeOgg(bytes, name);
        case AudioFormat::Mp3:
            return DecodeMp3(bytes, name);
        case AudioFormat::Unknown:
            break;
    }
    return platform::Error{"audio '" + name + "': unrecognised format"};
}

}  // namespace engine
