/*
 * Turns a complete in-memory zlib stream into a string by calling inflate over a fixed stack
 * buffer until the end of the stream is reported; a stream that stops earlier yields nothing, not
 * its partial output.
 */
#include "game/config/ZlibInflate.h"

#include <zlib.h>

#include <limits>

std::optional<std::string> ZlibInflate::Inflate(std::span<const std::uint8_t> packed) {
    if (packed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;  // plain zlib wrapper, checksum checked
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string out;
    unsigned char chunk[CHUNK_BYTES];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        // Only the filled part of the chunk is kept: 4500 inflated bytes arrive as 2000, 2000 and
        // then 2000 - 1500 = 500.
        out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - stream.avail_out);
        // No progress with all input used up: the stream was cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}
