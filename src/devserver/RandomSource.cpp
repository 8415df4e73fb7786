/*
 * Draws numbers from one engine behind a mutex, so threads can share it; a seeded run repeats only
 * if the draws come in the same order. SecureHex() uses neither the engine nor the mutex.
 */
#include "devserver/RandomSource.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace devserver {

int64_t RandomSource::UniformInt(int64_t low, int64_t high) {
    std::lock_guard lock(_mutex);
    return std::uniform_int_distribution<int64_t>(low, high)(_engine);
}

double RandomSource::UniformReal(double low, double high) {
    std::lock_guard lock(_mutex);
    return std::uniform_real_distribution<double>(low, high)(_engine);
}

bool RandomSource::Percent(int percent) {
    // The draw is 0 to 99, so 0 is never true, 100 is always true and 30 holds for 0 to 29.
    return UniformInt(0, 99) < percent;
}

std::string RandomSource::Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + UniformInt(0, 9));
    return digits;
}

std::string RandomSource::SecureHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        throw std::runtime_error("no secure random bytes");
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : raw) {
        // High half first: 0x3f becomes "3f".
        text += HEX[b >> 4];
        text += HEX[b & 15];
    }
    return text;
}

}  // namespace devserver
