/*
 * Calls TlsCertificates::Ensure on throw-away folders and checks the files it leaves and what it
 * reports through madeCa and madeServer. The first test calls it three times on one folder, so
 * each step builds on the files left by the step before. The second mixes the files of two
 * folders, then starts a real server on the repaired one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "devserver/TlsCertificates.h"
#include "devserver/support/RunningServer.h"

namespace {

using devserver::TlsCertificates;

// Binary mode keeps comparisons byte for byte. A file that can't be opened reads as an empty
// string, not as an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TlsCertificatesTest, MadeOnceThenKeptAndRepairedWithTheSameCa) {
    devtest::TempFolder state;
    auto first = TlsCertificates::Ensure(state.Path());
    ASSERT_TRUE(first) << first.ErrorMessage();
    EXPECT_TRUE(first->madeCa);
    EXPECT_TRUE(first->madeServer);
    EXPECT_EQ(first->caFile, state.Path() / "ca.pem");
    for (const char* key : {TlsCertificates::KEY_FILE_NAME, TlsCertificates::CA_KEY_FILE_NAME}) {
        struct stat info {};
        ASSERT_EQ(stat((state.Path() / key).c_str(), &info), 0);
        // The mask drops the file type bits, so a regular file's 0100600 compares as 0600: read
        // and write for the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << key;
    }
    const std::string ca = FileText(first->caFile);
    const std::string cert = FileText(first->certFile);

    auto second = TlsCertificates::Ensure(state.Path());
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->madeCa);
    EXPECT_FALSE(second->madeServer);
    EXPECT_EQ(FileText(second->certFile), cert);

    // The temporary stream closes at the end of this statement, so the truncated file is on disk
    // before Ensure reads it.
    std::ofstream(first->certFile) << "-----BEGIN CERTIFICATE-----\nbroken\n";
    auto repaired = TlsCertificates::Ensure(state.Path());
    ASSERT_TRUE(repaired);
    EXPECT_FALSE(repaired->madeCa) << "the CA the game trusts stays";
    EXPECT_TRUE(repaired->madeServer);
    EXPECT_EQ(FileText(repaired->caFile), ca);
    EXPECT_NE(FileText(repaired->certFile), cert);
}

TEST(TlsCertificatesTest, AServerCertificateFromAnotherCaIsReplaced) {
    devtest::TempFolder state;
    devtest::TempFolder other;
    ASSERT_TRUE(TlsCertificates::Ensure(state.Path()));
    ASSERT_TRUE(TlsCertificates::Ensure(other.Path()));
    // Certificate and key are copied together so that they still match each other; only the CA
    // left in the state folder disagrees with them.
    std::filesystem::copy_file(other.Path() / TlsCertificates::CERT_FILE_NAME,
                               state.Path() / TlsCertificates::CERT_FILE_NAME,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(other.Path() / TlsCertificates::KEY_FILE_NAME,
                               state.Path() / TlsCertificates::KEY_FILE_NAME,
                               std::filesystem::copy_options::overwrite_existing);
    auto again = TlsCertificates::Ensure(state.Path());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->madeServer);

    // And the result passes a verifying client's handshake.
    devtest::RunningServer server(devtest::TestOptions(state.Path()));
    auto answer = server.Get("/songs/musicname.csv");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
}

}  // namespace
