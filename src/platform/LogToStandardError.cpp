#include "platform/LogToStandardError.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

void LogToStandardError() {
    static const bool done = [] {
        // Unnamed like the logger it replaces, so the lines look as before.
        spdlog::set_default_logger(
            std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
        return true;
    }();
    (void)done;
}

}  // namespace platform
