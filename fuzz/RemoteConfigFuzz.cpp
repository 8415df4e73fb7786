// The remote configuration document.
#include "FuzzTarget.h"
#include "game/config/remote/NumberConfig.h"

// The text is a view of the input, with no terminating zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)NumberConfig::Decode(FuzzText(data, size));
    return 0;
}
