// lyricanto-pack: builds the game's packed tables from their editable sources.
//   lyricanto-pack config data/GameConfig.json OUT/Data/GameConfig.bytes
//   lyricanto-pack lang   data/Lang.plist      OUT/Data/Lang.bytes
// An invalid source fails with exit status 1 and one line "FILE: FIELD: PROBLEM" on stderr.
#include <cstdio>
#include <exception>
#include <string>
#include <variant>

#include "ConfigPacker.h"
#include "LangPacker.h"
#include "PackedFile.h"

namespace {

int Usage() {
    std::fputs("usage: lyricanto-pack config|lang SOURCE OUTPUT\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string kind = argv[1];
    const std::string source = argv[2];
    const std::string output = argv[3];
    if (kind != "config" && kind != "lang") return Usage();

    const std::optional<std::string> text = pack::ReadFile(source);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the file\n", source.c_str());
        return 1;
    }
    try {
        const pack::PackResult<std::string> packed =
            kind == "config" ? pack::PackConfig(*text, source) : pack::PackLang(*text, source);
        if (const auto* error = std::get_if<pack::PackError>(&packed)) {
            std::fprintf(stderr, "%s\n", error->Message().c_str());
            return 1;
        }
        std::string writeError;
        if (!pack::WriteFileAtomically(output, std::get<std::string>(packed), writeError)) {
            std::fprintf(stderr, "%s\n", writeError.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), e.what());
        return 1;
    }
    return 0;
}
