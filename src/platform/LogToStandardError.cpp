#include "platform/LogToStandardError.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

void LogToStandardError() {
    static const bool done = [] {
        auto logger = spdlog::get("platform");
        if (!logger) logger = spdlog::stderr_color_mt("platform");
        spdlog::set_default_logger(std::move(logger));
        return true;
    }();
    (void)done;
}

}  // namespace platform
