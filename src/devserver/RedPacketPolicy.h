#pragma once
// How much a new red packet is worth. Each packet is a random share of what is still missing to
// the cash-out threshold, so packets shrink as the balance nears it and the last steps are a fen
// or two; the first packet an account ever banks is a big welcome share.
#include <cstdint>

namespace devserver {

class RandomSource;

inline constexpr int32_t RED_TYPE_RED = 0;    // plain packet
inline constexpr int32_t RED_TYPE_BOX = 1;    // box
inline constexpr int32_t RED_TYPE_WHEEL = 2;  // lucky wheel slot

class RedPacketPolicy {
public:
    static bool IsKnownType(int64_t type) { return type >= RED_TYPE_RED && type <= RED_TYPE_WHEEL; }

    // Fen, at least 1; never more than the gap to the threshold while there is one. At or above
    // the threshold a packet is worth 1 to 5 fen.
    static int32_t Amount(int32_t type, int32_t total, int32_t threshold, bool firstPacket,
                          RandomSource& random);
};

}  // namespace devserver
