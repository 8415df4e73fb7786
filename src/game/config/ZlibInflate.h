#pragma once
// Inflates a zlib stream (RFC 1950: header, deflate data, Adler-32 trailer), the wrapping of the
// packed tables "Data/GameConfig" and "Data/Lang".
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class ZlibInflate {
public:
    // Output grows by this much at a time.
    static constexpr std::size_t CHUNK_BYTES = 2000;

    // The inflated bytes; nothing for a stream that is corrupt, fails its checksum or ends before
    // its trailer. Bytes after the end of the stream are ignored.
    static std::optional<std::string> Inflate(std::span<const std::uint8_t> packed);
};
