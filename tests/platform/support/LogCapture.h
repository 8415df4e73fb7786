#pragma once
// Collects every spdlog line written while it lives (all levels), to check what reaches a log.
#include <memory>
#include <string>

namespace test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace test
