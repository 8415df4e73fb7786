#pragma once
// The server's randomness. Amounts, robberies and order numbers come from one seedable generator
// (--seed), so a test run repeats; account tokens come from OpenSSL's generator instead, because
// a token is a credential and must not be guessable from the seed.
#include <cstdint>
#include <mutex>
#include <random>
#include <string>

namespace devserver {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _engine(seed) {}

    int64_t UniformInt(int64_t low, int64_t high);  // both ends included
    double UniformReal(double low, double high);    // [low, high)
    bool Percent(int percent);                      // true with that chance
    std::string Digits(int count);                  // decimal digits

    static std::string SecureHex(std::size_t bytes);  // 2 hex digits a byte, from OpenSSL

private:
    std::mutex _mutex;
    std::mt19937_64 _engine;
};

}  // namespace devserver
