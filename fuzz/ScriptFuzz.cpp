// The automation script: parsed, then each number converted as the driver converts it, so that a
// number the parser lets through but its command cannot hold shows up under the sanitizers.
#include <string>

#include "FuzzTarget.h"
#include "engine/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::automation::CommandKind;
    const auto script = engine::automation::ParseScript(std::string(FuzzText(data, size)));
    volatile unsigned long sink = 0;  // unsigned: adding up may wrap, which is defined
    volatile float position = 0;
    for (const auto& command : script.commands) {
        switch (command.kind) {
            case CommandKind::Frames:
                sink = sink + static_cast<unsigned long>(static_cast<long>(command.number));
                break;
            case CommandKind::ClockAdvance:  // milliseconds added to the clock's
                sink = sink + static_cast<unsigned long>(static_cast<long>(command.number * 1000.0));
                break;
            case CommandKind::Drag:
                position = static_cast<float>(command.dx) + static_cast<float>(command.dy);
                break;
            case CommandKind::Scroll:
                position = static_cast<float>(command.number);
                break;
            default:
                break;
        }
    }
    (void)position;
    return 0;
}
