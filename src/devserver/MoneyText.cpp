/*
 * Splits the absolute amount at 100 and writes the sign separately, so -5 becomes "-0.05元" and
 * keeps its minus.
 */
#include "devserver/MoneyText.h"

#include <cstdio>
#include <cstdlib>

namespace devserver {

std::string MoneyText(int64_t fen) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%lld.%02lld元", fen < 0 ? "-" : "",
                  static_cast<long long>(std::llabs(fen) / 100),
                  static_cast<long long>(std::llabs(fen) % 100));
    return text;
}

}  // namespace devserver
