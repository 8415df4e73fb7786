// The deployment settings file.
#include "FuzzTarget.h"
#include "platform/settings/Settings.h"

// The result is dropped, so accepted and rejected input both return 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)platform::Settings::FromJsonText(FuzzText(data, size), ".");
    return 0;
}
