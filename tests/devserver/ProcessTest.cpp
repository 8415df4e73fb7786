// The real executable: the ready line on a free port, clean stop on SIGTERM, and "approve" run
// against the state of a running server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "devserver/support/RunningServer.h"

namespace {

using namespace std::chrono_literals;

// Also used on files that another process is still writing: it returns what is there so far, or an
// empty string before the file exists.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the executable with its output in files; stops it (SIGTERM) when destroyed.
class ServerProcess {
public:
    // The arguments are taken by value because execv wants pointers to writable characters, and
    // these strings stay in place until the call.
    ServerProcess(const std::filesystem::path& folder, std::vector<std::string> arguments)
        : _out(folder / "out.txt"), _err(folder / "err.txt") {
        _pid = fork();
        if (_pid == 0) {
            // The streams are redirected in the child before execv. The open descriptors survive
            // it, so the server writes to the two files without knowing.
            freopen(_out.c_str(), "w", stdout);
            freopen(_err.c_str(), "w", stderr);
            std::vector<char*> argv{const_cast<char*>(LYRICANTO_DEVSERVER_EXE)};
            for (auto& argument : arguments)
                argv.push_back(argument.data());
            // execv finds the end of the list by this null pointer.
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and unflushed output
            // that the child copied from the test process; 127 is the shell's code for a command
            // that could not be run.
            _exit(127);
        }
    }
    ~ServerProcess() {
        // After Stop has reaped the process its number may belong to another one, so it must not
        // be signalled again. The pid test covers a failed fork, where -1 would address every
        // process this user may signal.
        if (_pid > 0 && !_exited) {
            // SIGKILL cannot be caught or ignored, so the blocking waitpid below is sure to return
            // even if the server hangs.
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    // The ready line, once it appears (a watchdog ends the wait).
    std::string WaitForReady() {
        for (auto deadline = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < deadline;) {
            const std::string out = FileText(_out);
            // The file may be read in the middle of a write, so nothing is returned until the line
            // break is there; a half-written line would give a wrong port or path.
            if (out.find('\n') != std::string::npos) return out.substr(0, out.find('\n'));
            std::this_thread::sleep_for(20ms);
        }
        // An empty string means that 20 seconds passed without a full line. The tests check for it
        // first and print the server's error output.
        return {};
    }

    // SIGTERM, then the exit status (-1 when it did not exit in time).
    int Stop() {
        kill(_pid, SIGTERM);
        for (auto deadline = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < deadline;) {
            int status = 0;
            // WNOHANG makes this a poll: it returns 0 while the process runs and its pid once it
            // has ended. That also reaps it, which is why _exited is set at once.
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _exited = true;
                // Death by a signal gives -1, like the time-out, so a status of 0 proves that the
                // server handled SIGTERM and exited by itself.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

    std::string Errors() const { return FileText(_err); }

private:
    std::filesystem::path _out;
    std::filesystem::path _err;
    pid_t _pid = -1;
    bool _exited = false;
};

// The command goes through the shell, so callers quote their paths. Error output is merged into
// the returned text, and the exit status comes back through the pointer.
std::string RunCommand(const std::string& command, int* status) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[512];
    // Reading goes on to the end of the output before pclose, so the command is not blocked by a
    // full pipe. Lines longer than the buffer arrive in pieces and are joined again.
    while (pipe && fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    // pclose waits for the command and returns a raw wait status. A pipe that did not open counts
    // as -1, which is no normal exit, so the caller sees -1.
    const int raw = pipe ? pclose(pipe) : -1;
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

TEST(ProcessTest, ReadyLineNamesTheFreePortAndTheCaAndSigtermStopsIt) {
    devtest::TempFolder folder;
    const auto state = folder.Path() / "state";
    ServerProcess process(folder.Path(), {"--state-dir", state.string(), "--port", "0", "--seed", "3"});
    const std::string ready = process.WaitForReady();
    ASSERT_TRUE(ready.starts_with("ready origin=https://127.0.0.1:")) << ready << process.Errors();
    const auto port = std::stoi(ready.substr(ready.find("127.0.0.1:") + 10));
    EXPECT_GT(port, 0);
    EXPECT_NE(port, 8443);
    EXPECT_NE(ready.find(" songs=https://127.0.0.1:" + std::to_string(port) + "/songs/"), std::string::npos);
    EXPECT_TRUE(ready.ends_with(" ca=" + (state / "ca.pem").string())) << ready;

    // The CA it names verifies it, for 127.0.0.1 and for localhost.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        // The client checks the certificate against the name it connects to, so both names have to
        // be covered by it.
        httplib::SSLClient client(host, port);
        client.set_ca_cert_path((state / "ca.pem").string());
        client.enable_server_certificate_verification(true);
        auto answer = client.Get("/songs/top50.csv");
        ASSERT_TRUE(answer) << host << " " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
    }
    // The server is stopped before its log is searched, so the lines are complete by then.
    EXPECT_EQ(process.Stop(), 0) << process.Errors();
    EXPECT_NE(process.Errors().find("SONGS account=- 200 top50.csv"), std::string::npos) << process.Errors();
}

TEST(ProcessTest, LogLinesCarryNoSecrets) {
    devtest::TempFolder folder;
    const auto state = folder.Path() / "state";
    // Both values are distinctive, so a match in the log could not be chance. The IV has exactly
    // the 16 bytes required.
    const std::string key = "a-very-secret-key";
    const std::string iv = "sixteen-byte-iv!";
    ServerProcess process(folder.Path(),
                          {"--state-dir", state.string(), "--port", "0", "--key", key, "--iv", iv});
    const std::string ready = process.WaitForReady();
    ASSERT_FALSE(ready.empty()) << process.Errors();
    const int port = std::stoi(ready.substr(ready.find("127.0.0.1:") + 10));

    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path((state / "ca.pem").string());
    // The client side builds its cipher from the same pair as the server, or neither could read
    // the other's messages.
    const auto cipher = devserver::WireCipher::Make(key, iv);
    auto login = client.Post("//api/app/fc/user/start?1", cipher->Encrypt(R"({"uuid":"secret-device"})"),
                             "application/json");
    ASSERT_TRUE(login);
    const auto envelope = nlohmann::json::parse(*cipher->Decrypt(login->body));
    const std::string token = envelope["data"]["token"];
    httplib::Headers headers{{"token", token}};
    ASSERT_TRUE(client.Post("//api/app/fc/award/wheel?2", headers, cipher->Encrypt(R"({"type":0})"),
                            "application/json"));
    // The same request without a token header is refused, which gives the log line with
    // "account=-" and 401 looked for below.
    ASSERT_TRUE(
        client.Post("//api/app/fc/award/wheel?3", cipher->Encrypt(R"({"type":0})"), "application/json"));
    ASSERT_EQ(process.Stop(), 0);

    // Standard output is searched too, so the ready line is held to the same rule as the log.
    const std::string log = process.Errors() + FileText(folder.Path() / "out.txt");
    EXPECT_NE(log.find("START_USER_ACCOUNT account=1 ok"), std::string::npos) << log;
    EXPECT_NE(log.find("QUERY_REWARD account=1 ok"), std::string::npos) << log;
    EXPECT_NE(log.find("QUERY_REWARD account=- refused 401"), std::string::npos) << log;
    for (const std::string& secret : {key, iv, token})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST(ProcessTest, ApproveWorksOnTheStateOfARunningServer) {
    devtest::TempFolder folder;
    const auto state = folder.Path() / "state";
    // A threshold of 50 lets the balance fill within a few packets, so a redraw is soon possible.
    ServerProcess process(folder.Path(), {"--state-dir", state.string(), "--port", "0", "--redraw-threshold",
                                          "50", "--seed", "1"});
    const std::string ready = process.WaitForReady();
    ASSERT_FALSE(ready.empty()) << process.Errors();
    const int port = std::stoi(ready.substr(ready.find("127.0.0.1:") + 10));
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path((state / "ca.pem").string());
    // The server was started without --key and --iv, so these two must equal its defaults.
    const auto cipher = devserver::WireCipher::Make("dev-cipher-key", "dev-cipher-iv-16");
    // Encrypts the record, posts it and returns the decrypted envelope. The login passes an empty
    // token, as it has none yet.
    auto call = [&](const std::string& path, const nlohmann::json& record, const std::string& token) {
        httplib::Headers headers{{"token", token}};
        auto answer =
            client.Post("//api/app/fc/" + path + "?1", headers, cipher->Encrypt(record.dump()), "text/plain");
        return nlohmann::json::parse(*cipher->Decrypt(answer->body));
    };
    const std::string token = call("user/start", {{"uuid", "approve-device"}}, "")["data"]["token"];
    // Each round asks for a packet and then banks it; without the query there would be nothing to
    // bank. The limit of 100 rounds ends the loop if the balance stops growing.
    for (int i = 0; i < 100; ++i) {
        call("award/wheel", {{"type", 0}}, token);
        if (call("credit/wheel", {{"type", 0}}, token)["data"]["total"] >= 50) break;
    }
    auto redraw =
        call("user/redraw", {{"payNumber", "a@b.c"}, {"phoneNumber", "1"}, {"name", "王五"}}, token);
    ASSERT_EQ(redraw["code"], 200) << redraw.dump();

    int status = 0;
    const std::string exe = LYRICANTO_DEVSERVER_EXE;
    // A second process works on the same state folder while the server is still up.
    const std::string output =
        RunCommand(exe + " approve --state-dir '" + state.string() + "' --all", &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("approved "), std::string::npos) << output;
    // The answer comes from the server that was running all along, so it has picked up what the
    // other process changed, without a restart.
    EXPECT_EQ(call("user/start", {{"uuid", "approve-device"}}, "")["data"]["status"], 2);
    EXPECT_EQ(call("user/history", {{"type", 0}}, token)["data"].size(), 1u);
    EXPECT_EQ(process.Stop(), 0);

    // A state folder that does not exist gives status 2, the same as the incomplete command line
    // below.
    RunCommand(exe + " approve --state-dir '" + (folder.Path() / "nothing").string() + "' --all", &status);
    EXPECT_EQ(status, 2);
    RunCommand(exe + " approve --state-dir '" + state.string() + "'", &status);
    EXPECT_EQ(status, 2) << "neither orders nor --all";
}

}  // namespace
