#pragma once
// Log lines belong on standard error: standard output carries only what a command is asked to
// print (--print-saved-data, --help, the dev server's ready line). The platform layer logs
// through spdlog's default logger, which writes to standard output until this replaces it; each
// program calls it first thing. Calling it again changes nothing.
namespace platform {

void LogToStandardError();

}  // namespace platform
