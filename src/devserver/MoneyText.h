#pragma once
// Amounts in server texts: fen shown as yuan with two decimals, "100.00元", as the game shows them.
#include <cstdint>
#include <string>

namespace devserver {

std::string MoneyText(int64_t fen);

}  // namespace devserver
