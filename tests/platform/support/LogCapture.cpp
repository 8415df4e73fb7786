/*
 * Swaps spdlog's default logger for one that writes into a string stream, and puts the former
 * logger and level back on destruction.
 */
#include "platform/support/LogCapture.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

namespace test {

struct LogCapture::Impl {
    std::ostringstream stream;
    std::shared_ptr<spdlog::logger> previous;
    spdlog::level::level_enum previousLevel;
};

LogCapture::LogCapture() : _impl(std::make_unique<Impl>()) {
    _impl->previous = spdlog::default_logger();
    _impl->previousLevel = spdlog::get_level();
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(_impl->stream);
    auto logger = std::make_shared<spdlog::logger>("capture", sink);
    // A new logger starts at info, which would drop trace and debug lines.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() {
    // The capture logger's sink refers to _impl->stream, so it must stop being the default before
    // _impl is freed.
    spdlog::set_default_logger(_impl->previous);
    spdlog::set_level(_impl->previousLevel);
}

std::string LogCapture::Text() const {
    spdlog::default_logger()->flush();
    return _impl->stream.str();
}

}  // namespace test
