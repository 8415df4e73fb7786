#pragma once
// The server's own certificate authority and its certificate for 127.0.0.1 and localhost, kept
// in the state folder: ca.pem (what the game trusts by default), ca-key.pem, server.pem and
// server-key.pem (keys readable by the owner only). Sound files are reused, so a game that
// trusts the CA keeps trusting it; missing, broken or nearly expired ones are made anew.
#include <filesystem>

#include "platform/Result.h"

namespace devserver {

struct TlsFiles {
    std::filesystem::path caFile;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
    bool madeCa = false;      // a new CA was made this time
    bool madeServer = false;  // a new server certificate was made this time
};

class TlsCertificates {
public:
    static constexpr const char* CA_KEY_FILE_NAME = "ca-key.pem";
    static constexpr const char* CERT_FILE_NAME = "server.pem";
    static constexpr const char* KEY_FILE_NAME = "server-key.pem";
    static constexpr int CA_DAYS = 3650;
    static constexpr int SERVER_DAYS = 397;

    static platform::Result<TlsFiles> Ensure(const std::filesystem::path& stateFolder);
};

}  // namespace devserver
