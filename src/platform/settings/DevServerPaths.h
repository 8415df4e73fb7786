#pragma once
// Where the local development server keeps its state. The server writes the CA that signed its
// certificate to CaFile(); the game's default settings trust that file, so a fresh checkout
// talks to the dev server with full TLS verification and no extra setup.
#include <filesystem>

namespace platform {

class DevServerPaths {
public:
    static constexpr const char* FOLDER_NAME = "lyricanto-devserver";
    static constexpr const char* CA_FILE_NAME = "ca.pem";

    // $XDG_STATE_HOME/lyricanto-devserver, or ~/.local/state/lyricanto-devserver.
    static std::filesystem::path StateFolder();
    // StateFolder()/ca.pem
    static std::filesystem::path CaFile();
};

}  // namespace platform
