// The packed configuration table.
#include "FuzzTarget.h"
#include "game/config/CorvexConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Zero bytes don't end the input: the length goes with the pointer.
    CorvexConfig::LoadBytes({data, size});
    return 0;
}
