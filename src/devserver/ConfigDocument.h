#pragma once
// The configuration document at "/admin/main/Lyricanto/android/android_config.json" (any query):
// a JSON file, read anew at every request so edits apply at the game's next start, sent as it
// stands or, with --encrypt-config, as base64 of the reward API's cipher (the game accepts both).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/WireCipher.h"

namespace devserver {

class ConfigDocument {
public:
    static constexpr std::string_view PATH = "/admin/main/Lyricanto/android/android_config.json";

    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType;
    };

    // cipher: set to send the encrypted form.
    ConfigDocument(std::filesystem::path file, std::optional<WireCipher> cipher)
        : _file(std::move(file)), _cipher(std::move(cipher)) {}

    static bool Serves(std::string_view target) { return target.substr(0, target.find('?')) == PATH; }
    Answer Serve() const;

    // Empty when the file reads as a JSON object; else what is wrong, for the start-up check.
    static std::string Check(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return _file; }
    bool Encrypted() const { return _cipher.has_value(); }

private:
    std::filesystem::path _file;
    std::optional<WireCipher> _cipher;
};

}  // namespace devserver
