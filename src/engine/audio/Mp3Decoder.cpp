// MP3 decoding through mpg123 in feed mode (the bytes are already in memory).
#include <mpg123.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioDecoder.h"

namespace engine {
namespace {

platform::Error Fail(std::string message) {
    return {std::move(message)};
}

constexpr size_t FEED_BYTES = 16384;
// 128 kbps stereo gives 5.5 samples per byte; the lowest MPEG bitrates about 8.
constexpr uint64_t MAX_SAMPLES_PER_BYTE = 12;

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

void InitLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

platform::Result<AudioClipPtr> DecodeMp3(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) return Fail("MP3 '" + name + "': no data");
    InitLibraryOnce();
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &err));
    if (!handle) return Fail("MP3 '" + name + "': " + mpg123_plain_strerror(err));
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Always 16-bit signed output, whatever the stream's rate and channel count.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open_feed(handle.get()) != MPG123_OK) {
        return Fail("MP3 '" + name + "': " + mpg123_strerror(handle.get()));
    }
    mpg123_set_filesize(handle.get(), static_cast<off_t>(bytes.size()));

    std::vector<int16_t> pcm;
    long rate = 0;
    int channels = 0;
    unsigned char chunk[16384];
    // Fed a piece at a time: given the whole file at once, mpg123 holds about 12 bytes of memory
    // per input byte on top of the output.
    std::span<const uint8_t> rest = bytes;
    for (;;) {
        const std::span<const uint8_t> piece = rest.first(std::min(rest.size(), FEED_BYTES));
        rest = rest.subspan(piece.size());
        size_t done = 0;
        int status = mpg123_decode(handle.get(), piece.data(), piece.size(), chunk, sizeof chunk, &done);
        for (;;) {
            if (status == MPG123_NEW_FORMAT) {
                int encoding = 0;
                mpg123_getformat(handle.get(), &rate, &channels, &encoding);
                // Once a real frame is seen, its bitrate tells the length: reserve that (never more
                // than the bytes could hold), so the output is not copied while it grows.
                const off_t length = mpg123_length(handle.get());
                if (pcm.empty() && length > 0 && channels > 0) {
                    const uint64_t estimate = static_cast<uint64_t>(length) * static_cast<uint64_t>(channels);
                    pcm.reserve(static_cast<size_t>(
                        std::min<uint64_t>(estimate, bytes.size() * MAX_SAMPLES_PER_BYTE)));
                }
            }
            if (done > 0) {
                const auto* samples = reinterpret_cast<const int16_t*>(chunk);
                pcm.insert(pcm.end(), samples, samples + done / sizeof(int16_t));
            }
            if (status == MPG123_ERR) return Fail("MP3 '" + name + "': " + mpg123_strerror(handle.get()));
            if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
            status = mpg123_decode(handle.get(), nullptr, 0, chunk, sizeof chunk, &done);
        }
        if (rest.empty()) break;
    }
    if (rate <= 0 || channels <= 0) return Fail("MP3 '" + name + "': no MPEG audio frames");
    // mpg123 only syncs on a frame header that a second valid header follows, so garbage yields
    // no format at all (2000 random buffers of up to 20 kB: none decoded); empty output is an error.
    if (pcm.empty()) return Fail("MP3 '" + name + "': no MPEG audio frames");
    return AudioClipPtr(std::make_shared<AudioClip>(name, static_cast<int>(rate), channels, std::move(pcm)));
}

}  // namespace engine
