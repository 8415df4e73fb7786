#pragma once
// A throw-away certificate authority and a server certificate it signed for 127.0.0.1 and
// localhost, made with the openssl tool in a temp folder.
#include <filesystem>
#include <string>

#include "platform/support/TempDir.h"

namespace test {

class TestCertificates {
public:
    TestCertificates();

    std::filesystem::path caFile;      // the CA's certificate (what a client trusts)
    std::filesystem::path serverCert;  // the server's certificate, signed by the CA
    std::filesystem::path serverKey;
    std::filesystem::path otherCaFile;  // a second CA that signed nothing the server shows
    // Signed by the CA, but for another host name only (elsewhere.test).
    std::filesystem::path wrongHostCert;
    std::filesystem::path wrongHostKey;

private:
    void SignServer(const std::filesystem::path& caKey, const std::string& commonName,
                    const std::string& altNames, const std::filesystem::path& key,
                    const std::filesystem::path& cert);

    TempDir _dir;
};

}  // namespace test
