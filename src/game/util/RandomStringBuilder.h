#pragma once
// Random texts of digits and letters (codes and names shown to the player). Each character comes
// from a generator freshly seeded from a new random UUID, so the texts follow the game's seedable
// random source.
#include <string>

class RandomStringBuilder {
public:
    // `length` decimal digits; empty for length <= 0.
    static std::string CreateNum(int length);
    // `length` characters, each a digit, a lower-case or an upper-case letter (the kind drawn
    // first, uniformly, then the character within it); empty for length <= 0.
    static std::string Create(int length);
};
