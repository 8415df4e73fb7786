#pragma once
// Every fuzz target defines this one entry point. It builds two ways (see fuzz/CMakeLists.txt):
// with clang's libFuzzer for fuzzing runs, and with ReplayMain.cpp as a replayer that feeds it
// each file of its corpus, as part of the test suite.
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
