#include "game/util/RandomStringBuilder.h"

#include <cstdint>
#include <string_view>

#include "game/util/GameUtil.h"

namespace {

// A small generator of our own (SplitMix64) so that a seed gives the same draws with any
// standard library.
class SeededDraw {
public:
    explicit SeededDraw(std::uint64_t seed) : _state(seed) {}

    // Uniform in [0, bound), without bias.
    std::uint32_t Below(std::uint32_t bound) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t value;
        do {
            value = Next();
        } while (value >= limit);
        return static_cast<std::uint32_t>(value % bound);
    }

private:
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t _state;
};

// A generator seeded from a new UUID (FNV-1a of its text).
SeededDraw FreshDraw() {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : GameUtil::GetUUID()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return SeededDraw(hash);
}

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view LOWER = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string RandomStringBuilder::CreateNum(int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += DIGITS[FreshDraw().Below(10)];
    return text;
}

std::string RandomStringBuilder::Create(int length) {
    static constexpr std::string_view KINDS[] = {DIGITS, LOWER, UPPER};
    std::string text;
    for (int i = 0; i < length; ++i) {
        std::string_view kind = KINDS[FreshDraw().Below(3)];
        text += kind[FreshDraw().Below(static_cast<std::uint32_t>(kind.size()))];
    }
    return text;
}
