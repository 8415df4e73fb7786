/*
 * Computes a packet's value by picking a share range from the type, or the welcome range, and
 * applying a random point of it to the gap between balance and threshold.
 */
#include "devserver/RedPacketPolicy.h"

#include <algorithm>
#include <cmath>

#include "devserver/RandomSource.h"

namespace devserver {
namespace {

struct Share {
    double low;
    double high;
};

Share ShareOf(int32_t type, bool firstPacket) {
    if (firstPacket) return {0.30, 0.40};
    switch (type) {
        case RED_TYPE_BOX:
            return {0.10, 0.18};
        case RED_TYPE_WHEEL:
            return {0.03, 0.08};
        default:
            return {0.06, 0.12};
    }
}

}  // namespace

int32_t RedPacketPolicy::Amount(int32_t type, int32_t total, int32_t threshold, bool firstPacket,
                                RandomSource& random) {
    const int64_t gap = static_cast<int64_t>(threshold) - total;
    // Returning here also guarantees a gap of at least 1 below, which std::clamp needs because its
    // lower bound must not exceed its upper one.
    if (gap <= 0) return static_cast<int32_t>(random.UniformInt(1, 5));
    const Share share = ShareOf(type, firstPacket);
    const auto amount = static_cast<int64_t>(
        std::llround(static_cast<double>(gap) * random.UniformReal(share.low, share.high)));
    // Near the threshold the share can round to nothing: a gap of 10 on a wheel packet gives 0.3
    // to 0.8, which may round to 0 and is raised to 1.
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 1, gap));
}

}  // namespace devserver
