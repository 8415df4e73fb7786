// The automation script.
#include <string>

#include "FuzzTarget.h"
#include "engine/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::automation::ParseScript(std::string(FuzzText(data, size)));
    return 0;
}
