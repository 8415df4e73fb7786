/*
 * Provides the PEM files the server needs for TLS, reusing what is on disk while it still holds
 * together. Ensure loads the authority's certificate and key, replaces both when a check fails,
 * then does the same for the server pair, which has to be signed by that authority. A new
 * authority therefore brings a new server certificate with it. OpenSSL objects are owned by
 * unique_ptr aliases, and a null one stands for failed reading, key making or signing until Ensure
 * turns it into a renewal or an error.
 */
#include "devserver/TlsCertificates.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "platform/settings/DevServerPaths.h"

namespace devserver {
namespace {

using X509Ptr = std::unique_ptr<X509, decltype(&X509_free)>;
using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;

constexpr long RENEW_MARGIN_SECONDS = 7L * 24 * 3600;

// Gives null both for a file that cannot be opened and for one that holds no PEM certificate, so
// the caller treats the two alike and makes a new one.
X509Ptr ReadCert(const std::filesystem::path& file) {
    BioPtr bio(BIO_new_file(file.c_str(), "r"), BIO_free);
    return X509Ptr(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
}

KeyPtr ReadKey(const std::filesystem::path& file) {
    BioPtr bio(BIO_new_file(file.c_str(), "r"), BIO_free);
    return KeyPtr(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr,
                  EVP_PKEY_free);
}

// X509_cmp_time answers 0 for a time it cannot read, so "> 0" counts that as expiring. With the
// 7-day margin a certificate with 6 days left is replaced and one with 8 days left is kept.
bool LastsAWhile(X509* cert) {
    std::time_t soon = std::time(nullptr) + RENEW_MARGIN_SECONDS;
    return X509_cmp_time(X509_get0_notAfter(cert), &soon) > 0;
}

std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// Written next to the target and renamed over it, so a crash never leaves half a file.
bool WriteFile(const std::filesystem::path& file, const std::string& text, mode_t mode) {
    const auto temporary = file.string() + ".part";
    ::unlink(temporary.c_str());
    // The mode counts only when open creates the file. Removing a leftover part file and asking
    // for O_EXCL keeps a key from being written into an older file with wider permissions.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // A short write counts as failure, and fsync comes before the rename so the final name does
    // not appear while its data is still unwritten.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool WriteCert(const std::filesystem::path& file, X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
    return bio && PEM_write_bio_X509(bio.get(), cert) == 1 && WriteFile(file, BioText(bio.get()), 0644);
}

bool WriteKey(const std::filesystem::path& file, EVP_PKEY* key) {
    BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
    return bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
           WriteFile(file, BioText(bio.get()), 0600);
}

KeyPtr NewKey() {
    return KeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
}

// The context names issuer and subject because "hash" reads the subject's public key and "keyid"
// the issuer's key identifier, so both must be filled in before this call. X509_add_ext stores a
// copy, which is why the local extension is freed either way.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
    if (!extension) return false;
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

struct CertRequest {
    const char* commonName;
    int days;
    bool isCa;
};

// Signs `key`'s certificate with issuerKey; a CA passes itself (issuer null) and its own key.
X509Ptr MakeCert(const CertRequest& request, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey) {
    X509Ptr cert(X509_new(), X509_free);
    if (!cert) return cert;
    uint64_t serial = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
    // The version field counts from zero, so 2 means X.509 v3, which extensions need. The shift
    // clears the serial's top bit, keeping it positive within 8 bytes. The start lies 3600 seconds
    // back, so a client whose clock is less than an hour behind still accepts the certificate.
    bool ok = X509_set_version(cert.get(), 2) == 1 &&
              ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert.get()), serial >> 1) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(request.days) * 86400L) !=
                  nullptr &&
              X509_set_pubkey(cert.get(), key) == 1;
    X509_NAME* name = X509_get_subject_name(cert.get());
    ok = ok &&
         X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char*>("Lyricanto dev server"), -1, -1,
                                    0) == 1 &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char*>(request.commonName), -1, -1,
                                    0) == 1;
    X509* signer = issuer ? issuer : cert.get();
    // For an authority the signer is the certificate itself, so its subject name must be complete
    // before it is copied as the issuer.
    ok = ok && X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1;
    if (request.isCa) {
        ok = ok && AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
             AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        ok = ok && AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
             AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
             AddExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
             AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash") &&
             AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last since the signature covers the fields and extensions set above.
    ok = ok && X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0;
    if (!ok) cert.reset();
    return cert;
}

// A null certificate or key stops the chain before OpenSSL gets it. The check against caKey
// rejects a server certificate left from an earlier authority.
bool ServerCertIsSound(X509* cert, EVP_PKEY* key, EVP_PKEY* caKey) {
    return cert && key && X509_check_private_key(cert, key) == 1 && X509_verify(cert, caKey) == 1 &&
           LastsAWhile(cert) && X509_check_host(cert, "localhost", 0, 0, nullptr) == 1 &&
           X509_check_ip_asc(cert, "127.0.0.1", 0) == 1;
}

}  // namespace

platform::Result<TlsFiles> TlsCertificates::Ensure(const std::filesystem::path& stateFolder) {
    TlsFiles files;
    files.caFile = stateFolder / platform::DevServerPaths::CA_FILE_NAME;
    files.certFile = stateFolder / CERT_FILE_NAME;
    files.keyFile = stateFolder / KEY_FILE_NAME;
    const auto caKeyFile = stateFolder / CA_KEY_FILE_NAME;

    X509Ptr ca = ReadCert(files.caFile);
    KeyPtr caKey = ReadKey(caKeyFile);
    // Also replaces a pair whose halves do not match, as after a run that wrote the new key but
    // failed on the certificate.
    if (!ca || !caKey || X509_check_private_key(ca.get(), caKey.get()) != 1 || !LastsAWhile(ca.get())) {
        caKey = NewKey();
        if (!caKey) return platform::Error{"cannot make a key for the certificate authority"};
        ca = MakeCert({"Lyricanto dev server CA", CA_DAYS, true}, caKey.get(), nullptr, caKey.get());
        if (!ca) return platform::Error{"cannot make the certificate authority"};
        if (!WriteKey(caKeyFile, caKey.get()) || !WriteCert(files.caFile, ca.get()))
            return platform::Error{"cannot write the certificate authority to " + stateFolder.string()};
        files.madeCa = true;
    }

    X509Ptr cert = ReadCert(files.certFile);
    KeyPtr key = ReadKey(files.keyFile);
    if (files.madeCa || !ServerCertIsSound(cert.get(), key.get(), caKey.get())) {
        key = NewKey();
        if (!key) return platform::Error{"cannot make a key for the server certificate"};
        cert = MakeCert({"127.0.0.1", SERVER_DAYS, false}, key.get(), ca.get(), caKey.get());
        if (!cert) return platform::Error{"cannot make the server certificate"};
        if (!WriteKey(files.keyFile, key.get()) || !WriteCert(files.certFile, cert.get()))
            return platform::Error{"cannot write the server certificate to " + stateFolder.string()};
        files.madeServer = true;
    }
    return files;
}

}  // namespace devserver
