/*
 * Makes two unrelated self-signed CAs and two server certificates by running openssl commands, and
 * keeps the files in a temp folder that goes away with the object. The first CA has to be made
 * before SignServer runs, which reads caFile and the CA key to sign. A failing command throws out
 * of the constructor.
 */
#include "platform/support/TestCertificates.h"

#include <stdexcept>

namespace test {
namespace {

void Run(const std::string& command) {
    int code = 0;
    // The messages of openssl join the captured output, which is dropped here; the exit code alone
    // decides, and the -1 of a killed command counts as a failure too.
    RunCommand(command + " 2>&1", &code);
    if (code != 0) throw std::runtime_error("failed: " + command);
}

std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

void MakeCa(const std::filesystem::path& key, const std::filesystem::path& cert, const char* name) {
    Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj '/CN=" + std::string(name) + "' -keyout " +
        Quoted(key) + " -out " + Quoted(cert));
}

}  // namespace

TestCertificates::TestCertificates() {
    // The paths are set in the body because _dir is declared after them and would not exist yet in
    // their initializers.
    const auto caKey = _dir / "ca.key";
    caFile = _dir / "ca.pem";
    serverKey = _dir / "server.key";
    serverCert = _dir / "server.pem";
    otherCaFile = _dir / "other-ca.pem";
    MakeCa(caKey, caFile, "Lyricanto Test CA");
    MakeCa(_dir / "other-ca.key", otherCaFile, "Unrelated Test CA");

    wrongHostKey = _dir / "wrong-host.key";
    wrongHostCert = _dir / "wrong-host.pem";
    SignServer(caKey, "127.0.0.1", "DNS:localhost,IP:127.0.0.1", serverKey, serverCert);
    SignServer(caKey, "elsewhere.test", "DNS:elsewhere.test", wrongHostKey, wrongHostCert);
}

void TestCertificates::SignServer(const std::filesystem::path& caKey, const std::string& commonName,
                                  const std::string& altNames, const std::filesystem::path& key,
                                  const std::filesystem::path& cert) {
    // Both scratch files are named after commonName, so each call needs a name of its own.
    const auto csr = _dir / (commonName + ".csr");
    const auto ext = _dir / (commonName + ".ext");
    // The alternative names reach the certificate through this file; the request made below does
    // not carry them.
    WriteFile(ext, "subjectAltName=" + altNames + "\nbasicConstraints=CA:FALSE\n");
    Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj '/CN=" + commonName + "' -keyout " + Quoted(key) +
        " -out " + Quoted(csr));
    Run("openssl x509 -req -days 2 -in " + Quoted(csr) + " -CA " + Quoted(caFile) + " -CAkey " +
        Quoted(caKey) + " -CAcreateserial -extfile " + Quoted(ext) + " -out " + Quoted(cert));
}

}  // namespace test
