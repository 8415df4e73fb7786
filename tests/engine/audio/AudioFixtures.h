#pragma once
// Sound files for tests, made with sox (and lame for MP3) into a temporary folder, so the tree
// holds no binary fixtures. Each call makes the file once per test process.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_media {

// Removed again when the test process ends.
class FixtureFolder {
public:
    FixtureFolder()
        : _path(std::filesystem::temp_directory_path() / ("lyricanto-media-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~FixtureFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::filesystem::path FixtureDir() {
    static const FixtureFolder folder;
    return folder.Path();
}

// A sine tone of `seconds` in the format the extension names: .wav and .ogg made by sox, .mp3 by
// sox piped into lame. Empty path when the tools failed.
inline std::filesystem::path MakeTone(const std::string& fileName, double seconds, int rate = 44100,
                                      int channels = 1, int bits = 16) {
    const auto path = FixtureDir() / fileName;
    if (std::filesystem::exists(path)) return path;
    const std::string signal =
        "-r " + std::to_string(rate) + " -c " + std::to_string(channels) + " -b " + std::to_string(bits);
    const std::string synth = " synth " + std::to_string(seconds) + " sine 440 vol 0.5";
    std::string command;
    if (path.extension() == ".mp3") {
        command = "sox -q -n " + signal + " -t wav - " + synth + " 2>/dev/null | lame --quiet - '" +
                  path.string() + "'";
    } else {
        command = "sox -q -n " + signal + " '" + path.string() + "'" + synth;
    }
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(path)) return {};
    return path;
}

// An MP3 of whatever sox makes from `effects` (for example "synth 3 pinknoise gain -n -20"),
// encoded by lame. Empty path when the tools failed.
inline std::filesystem::path MakeMp3(const std::string& fileName, const std::string& effects,
                                     int channels = 1, int rate = 44100) {
    const auto path = FixtureDir() / fileName;
    if (std::filesystem::exists(path)) return path;
    const std::string command = "sox -q -R -n -r " + std::to_string(rate) + " -c " +
                                std::to_string(channels) + " -b 16 -t wav - " + effects +
                                " 2>/dev/null | lame --quiet - '" + path.string() + "'";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(path)) return {};
    return path;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_media
